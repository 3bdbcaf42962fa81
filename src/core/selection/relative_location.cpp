#include "selection/relative_location.hpp"

#include <filesystem>
#include <system_error>

#include "platform/native_path.hpp"

namespace velloran::selection {
namespace {

std::optional<std::filesystem::path> resolved(std::string_view path) {
    std::error_code error;
    auto canonical =
        std::filesystem::canonical(path_of_text(path.empty() ? std::string_view(".") : path), error);
    if (error) return std::nullopt;
    return canonical;
}

}  // namespace

std::optional<std::string> folder_inside(std::string_view base, std::string_view path) {
    const auto resolved_base = resolved(base);
    const auto resolved_path = resolved(path);
    if (!resolved_base || !resolved_path) return std::nullopt;
    const std::filesystem::path relative = resolved_path->lexically_relative(*resolved_base);
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    if (relative == ".") return std::string();
    return generic_text_of_path(relative) + "/";
}

}  // namespace velloran::selection
