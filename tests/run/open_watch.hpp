#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/unique_fd.hpp"

namespace velloran::testing {

// Sees every file opened in a folder tree, by whatever process, from its construction on
// (inotify watches on each folder the tree holds at that moment). Folders and symbolic
// links are not followed beyond the tree.
class OpenWatch {
public:
    explicit OpenWatch(const std::string& root);

    // The paths of the files opened since construction or the previous call, in the order
    // of the opens, a file opened twice twice, each written as `root` joined with the path
    // below it. Throws
    // std::runtime_error when events were lost.
    std::vector<std::string> opened_files();

private:
    void watch(const std::string& folder);

    UniqueFd inotify_;
    std::unordered_map<int, std::string> folders_;
};

}  // namespace velloran::testing
