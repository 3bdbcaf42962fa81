/*
 * Reads a directory's names with readdir and uses each name's index in that reading as its sort
 * key. Tests can thus put expected names in listing order first and turn them into paths
 * afterwards; the sort looks up bare names, not paths.
 */
#include "tree_listing.hpp"

#include <dirent.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace velloran::testing {

std::vector<std::string> listing_order(const std::string& dir) {
    // Closes the stream on every way out, exceptions included; a null stream is never passed to
    // closedir.
    const std::unique_ptr<DIR, int (*)(DIR*)> stream(::opendir(dir.c_str()), ::closedir);
    if (!stream) throw std::runtime_error("cannot list " + dir);
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(stream.get())) {
        // Copied because the next readdir may overwrite the entry.
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    return names;
}

std::vector<std::string> in_listing_order(const std::string& dir, std::vector<std::string> names) {
    const auto listed = listing_order(dir);
    const auto position = [&](const std::string& name) {
        const auto found = std::ranges::find(listed, name);
        if (found == listed.end()) throw std::runtime_error(name + " is not in " + dir);
        return found - listed.begin();
    };
    std::ranges::sort(names, {}, position);
    return names;
}

std::vector<std::string> paths_in(const std::string& dir, const std::vector<std::string>& names) {
    std::vector<std::string> paths;
    for (const auto& name : names) paths.push_back(dir + "/" + name);
    return paths;
}

}  // namespace velloran::testing
