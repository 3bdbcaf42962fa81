#include "exhibit/duplicate_files.hpp"

#include <functional>

namespace velloran::exhibit {

std::optional<std::uint32_t> DuplicateFiles::original_of(std::string_view content,
                                                         std::uint32_t file) {
    if (content.empty()) return std::nullopt;
    const Key key{std::hash<std::string_view>{}(content), content.size()};
    const auto [found, inserted] = originals_.try_emplace(key, file);
    if (inserted) return std::nullopt;
    copies_.push_back({file, found->second});
    return found->second;
}

}  // namespace velloran::exhibit
