#include "selection/forced_inclusions.hpp"

#include <algorithm>
#include <filesystem>

#include "platform/native_path.hpp"

namespace velloran::selection {
namespace {

std::string normal_form(const std::string& path) {
    std::string normal = generic_text_of_path(path_of_text(path).lexically_normal());
    while (normal.ends_with('/')) normal.pop_back();
    if (normal == ".") normal.clear();
    if (normal.starts_with("./")) normal.erase(0, 2);
    return normal;
}

// True when `path` is `folder` or lies below it.
bool is_at_or_below(std::string_view path, std::string_view folder) {
    if (folder.empty()) return true;
    if (!path.starts_with(folder)) return false;
    return path.size() == folder.size() || path[folder.size()] == '/';
}

}  // namespace

ForcedInclusions::ForcedInclusions(const std::vector<std::string>& paths) {
    paths_.reserve(paths.size());
    for (const std::string& path : paths) paths_.push_back(normal_form(path));
}

bool ForcedInclusions::covers(std::string_view path) const {
    return std::ranges::any_of(paths_,
                               [&](const std::string& listed) { return is_at_or_below(path, listed); });
}

bool ForcedInclusions::lies_below(std::string_view folder) const {
    return std::ranges::any_of(paths_, [&](const std::string& listed) {
        return listed.size() > folder.size() && is_at_or_below(listed, folder);
    });
}

}  // namespace velloran::selection
