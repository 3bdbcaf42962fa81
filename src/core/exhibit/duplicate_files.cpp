#include "exhibit/duplicate_files.hpp"

#include <functional>

namespace velloran::exhibit {

DuplicateFiles::Key DuplicateFiles::key_of(std::string_view content) noexcept {
    return {std::hash<std::string_view>{}(content), content.size()};
}

std::optional<std::uint32_t> DuplicateFiles::original_of(const Key& content,
                                                         std::uint32_t file) {
    if (content.size == 0) return std::nullopt;
    const auto [found, inserted] = originals_.try_emplace(content, file);
    if (inserted) return std::nullopt;
    copies_.push_back({file, found->second});
    return found->second;
}

}  // namespace velloran::exhibit
