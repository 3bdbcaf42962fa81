#pragma once

#include <pugixml.hpp>

#include <string_view>

namespace velloran::bench {

// The run rule written as plain pugixml tree appends: one w:r element per call, its w:t,
// w:tab and w:br children made as nodes. Kept beside the benchmark so that the tree path
// can be measured again against the code paragraph's runs held as text.
void append_run_nodes(pugi::xml_node paragraph, std::string_view text);

}  // namespace velloran::bench
