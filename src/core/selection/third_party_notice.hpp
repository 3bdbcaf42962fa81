#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velloran::selection {

// How far into a file its opening comment block is looked for.
inline constexpr std::size_t notice_search_lines = 30;

// The first line of the licence or copyright notice in `text`'s opening comment block
// ("SPDX-License-Identifier: …", "Copyright (c) …", "Copyright ©", "Copyright 2020 …",
// "Copyright OpenJS Foundation …", "@license …", "Licensed under …", "Permission is hereby
// granted …"), trimmed of comment markers and
// spaces; none when the block carries none. The block is the comment lines (and blank lines)
// the file opens with, within its first notice_search_lines lines; the first line of code
// ends it. A warning only: such a file may be someone else's, or the applicant's own.
std::optional<std::string> third_party_notice(std::string_view text);

// Every line of that notice, trimmed alike, in order; empty when there is none.
std::vector<std::string> third_party_notice_lines(std::string_view text);

}  // namespace velloran::selection
