#include "exhibit/program_size.hpp"

namespace velloran::exhibit {

void ProgramSize::add(std::string_view language, const LineCounts& lines) {
    if (lines.physical == 0) return;
    auto found = per_language_.find(language);
    if (found == per_language_.end()) found = per_language_.emplace(language, LineCounts{}).first;
    found->second += lines;
    lines_ += lines;
}

}  // namespace velloran::exhibit
