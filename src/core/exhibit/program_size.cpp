#include "exhibit/program_size.hpp"

namespace velloran::exhibit {

void ProgramSize::add(std::string_view language, std::uint64_t lines) {
    if (lines == 0) return;
    const auto found = per_language_.find(language);
    if (found == per_language_.end()) {
        per_language_.emplace(std::string(language), lines);
    } else {
        found->second += lines;
    }
    lines_ += lines;
}

}  // namespace velloran::exhibit
