#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velloran::testing {

// The runs of a saved document's code paragraph (the body's first w:p) read back as text:
// w:t as its text, w:tab as a tab, w:br as a line feed.
std::vector<std::string> code_runs(const std::filesystem::path& docx);

// The text of the first paragraph of the first section's default header, read the same
// way, with a field shown as "{PAGE}"; empty when there is no default header.
std::string header_text(const std::filesystem::path& docx);

}  // namespace velloran::testing
