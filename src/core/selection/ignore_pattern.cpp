/*
 * Puts one pattern into an in-memory repository as its ignore rule and lets libgit2 judge paths
 * against it. A folder's path gets a '/' at its end for the query, and a failed query counts as no
 * match.
 */
#include "selection/ignore_pattern.hpp"

#include <git2.h>

#include <stdexcept>
#include <utility>

namespace velloran::selection {

IgnorePattern::IgnorePattern(std::string pattern)
    : pattern_(std::move(pattern)), rules_(in_memory_repository()) {
    if (git_ignore_add_rule(rules_.get(), pattern_.c_str()) != 0) {
        throw std::runtime_error("the exclude pattern \"" + pattern_ + "\" cannot be read");
    }
}

bool IgnorePattern::matches(std::string_view path, bool is_folder) const {
    std::string query(path);
    if (is_folder) query.push_back('/');
    int ignored = 0;
    return git_ignore_path_is_ignored(&ignored, rules_.get(), query.c_str()) == 0 &&
           ignored == 1;
}

}  // namespace velloran::selection
