#include "platform/file_name_parts.hpp"

namespace velloran {

FileNameParts split_file_name(std::string_view name) noexcept {
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos) return {name, {}};
    const std::string_view stem = name.substr(0, dot);
    if (stem.find_first_not_of('.') == std::string_view::npos) return {name, {}};
    return {stem, name.substr(dot)};
}

std::string_view last_path_component(std::string_view path) noexcept {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace velloran
