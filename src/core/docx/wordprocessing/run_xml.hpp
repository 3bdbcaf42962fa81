#pragma once

#include <string>
#include <string_view>

namespace velloran::docx {

// Appends to `out` the XML of one run holding `text` by the run rule: a w:r without run
// properties whose children follow the text: each longest stretch without tab, line feed
// or carriage return becomes a w:t (with xml:space="preserve" when it begins or ends with a
// blank), each tab a w:tab, each line feed or carriage return a w:br. Characters that XML
// forbids are dropped first (see xml_safe_text); on a DocxError nothing is appended.
void append_run_xml(std::string& out, std::string_view text);

}  // namespace velloran::docx
