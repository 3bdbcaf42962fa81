#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velloran {

// Common kinds of source file that no language of the registry reads (C++ as .cc, SCSS,
// CMake, Windows batch files, mini-program pages, ...): what a user would expect in the
// output and should hear is left out. The key under which such a file is counted is its
// whole name where the name tells the kind (CMakeLists.txt), else its extension; none for a
// file of no such kind.
std::optional<std::string_view> unclaimed_source_key(std::string_view name,
                                                     std::string_view extension) noexcept;

// Counts the files of unclaimed kinds that a walk meets, per key.
class UnclaimedSources {
public:
    void count(std::string_view key) { ++counts_[std::string(key)]; }
    bool empty() const noexcept { return counts_.empty(); }
    // One line: how many such files there are and the three most common keys with their
    // counts; empty when there are none.
    std::string summary() const;

private:
    std::map<std::string, std::uint64_t, std::less<>> counts_;
};

}  // namespace velloran
