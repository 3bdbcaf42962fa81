/*
 * Answers prefix queries by hashing: for each distinct entry length, shortest first, the path's
 * beginning of that length is looked up in a set of views into the caller's strings.
 */
#include "discovery/ignore_index.hpp"

#include <algorithm>

namespace velloran {

IgnoreIndex::IgnoreIndex(const std::vector<std::string>& entries)
    : entries_(entries.begin(), entries.end()) {
    for (const std::string& entry : entries) lengths_.push_back(entry.size());
    std::sort(lengths_.begin(), lengths_.end());
    lengths_.erase(std::unique(lengths_.begin(), lengths_.end()), lengths_.end());
}

std::optional<std::string_view> IgnoreIndex::matching_entry(std::string_view path) const {
    for (const std::size_t length : lengths_) {
        // Lengths ascend, so no later one can fit either. With entries "/w/a" and "/w/abc", the
        // path "/w/abcd" already matches at length 4.
        if (length > path.size()) return std::nullopt;
        if (const auto found = entries_.find(path.substr(0, length)); found != entries_.end()) {
            return *found;
        }
    }
    return std::nullopt;
}

}  // namespace velloran
