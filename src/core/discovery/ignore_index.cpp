#include "discovery/ignore_index.hpp"

#include <algorithm>

namespace velloran {

IgnoreIndex::IgnoreIndex(const std::vector<std::string>& entries)
    : entries_(entries.begin(), entries.end()) {
    for (const std::string& entry : entries) lengths_.push_back(entry.size());
    std::sort(lengths_.begin(), lengths_.end());
    lengths_.erase(std::unique(lengths_.begin(), lengths_.end()), lengths_.end());
}

bool IgnoreIndex::matches(std::string_view path) const {
    for (const std::size_t length : lengths_) {
        if (length > path.size()) return false;
        if (entries_.contains(path.substr(0, length))) return true;
    }
    return false;
}

}  // namespace velloran
