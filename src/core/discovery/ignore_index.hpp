#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace velloran {

// The ignore entries of a run, arranged for the prefix test of every path the walk meets.
// A path is ignored when it begins with an entry; rather than compare it with every entry,
// the index looks up each of the path's beginnings whose length some entry has, so a list
// of 100 000 entries costs a walk no more than a few dozen lookups per path.
class IgnoreIndex {
public:
    // The index refers to `entries`, which must outlive it unchanged.
    explicit IgnoreIndex(const std::vector<std::string>& entries);

    // True when `path` begins with an entry: a plain, case-sensitive text prefix.
    bool matches(std::string_view path) const { return matching_entry(path).has_value(); }
    // The shortest entry that `path` begins with, or none.
    std::optional<std::string_view> matching_entry(std::string_view path) const;

private:
    std::unordered_set<std::string_view> entries_;
    std::vector<std::size_t> lengths_;  // each entry length once, shortest first
};

}  // namespace velloran
