#pragma once

#include <string>
#include <vector>

namespace velloran::selection {

// Whether a file's opening notice (its lines, as third_party_notice_lines gives them) claims
// the file for someone other than the owners: a copyright line that names none of them, and
// no line that names one. Licence lines alone ("Licensed under …", "SPDX-License-Identifier")
// name no one and claim nothing. Owners are found in a line ignoring the case of ASCII
// letters; false when no owner is named.
bool notice_claims_for_another(const std::vector<std::string>& notice,
                               const std::vector<std::string>& owners);

// Whether a line of the notice claims the file for someone: a copyright line.
bool notice_claims_copyright(const std::vector<std::string>& notice);

}  // namespace velloran::selection
