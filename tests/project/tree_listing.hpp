#pragma once

#include <string>
#include <vector>

namespace velloran::testing {

// The names in directory `dir` in the order the file system lists them ("." and ".." left
// out), read with readdir like the walk under test, so that order checks do not assume the
// order in which a test created its entries.
std::vector<std::string> listing_order(const std::string& dir);

// `names`, all entries of `dir`, rearranged into the directory's listing order.
std::vector<std::string> in_listing_order(const std::string& dir, std::vector<std::string> names);

// `names` of entries in `dir` as paths below it: dir + "/" + name.
std::vector<std::string> paths_in(const std::string& dir, const std::vector<std::string>& names);

}  // namespace velloran::testing
