#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace velloran::docx {

// Appends to `out` the XML of one run holding `text` by the run rule: a w:r without run
// properties whose children follow the text: each longest stretch without tab, line feed
// or carriage return becomes a w:t (with xml:space="preserve" when it begins or ends with a
// blank), each tab a w:tab, each line feed or carriage return a w:br. `text` is what
// xml_safe_text returns: the characters XML forbids are already dropped.
void append_run_xml(std::string& out, std::string_view text);

// Parses `runs_xml`, complete w:r elements as append_run_xml writes them, into the tree at
// the end of `paragraph`'s children.
void append_runs_to_tree(pugi::xml_node paragraph, std::string_view runs_xml);

}  // namespace velloran::docx
