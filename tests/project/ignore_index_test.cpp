// The ignore index answers exactly what a prefix test against every entry answers.
#include "discovery/ignore_index.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velloran {
namespace {

// The plain definition the index is held to: one prefix test per entry. An empty list matches
// nothing, and an empty entry matches every path, the empty one included.
bool begins_with_an_entry(const std::vector<std::string>& entries, std::string_view path) {
    return std::ranges::any_of(
        entries, [path](const std::string& entry) { return path.starts_with(entry); });
}

TEST(IgnoreIndex, MatchesWhenThePathBeginsWithAnEntry) {
    const struct {
        const char* name;
        std::vector<std::string> entries;
    } lists[] = {
        {"none", {}},
        {"one folder", {"/w/p/build"}},
        {"folder with separator", {"/w/p/build/"}},
        {"nested entries", {"/w/p/src/gen", "/w/p/src", "/w/p/src/gen/deep"}},
        {"same length, different text", {"/w/p/aaa", "/w/p/bbb", "/w/p/ccc"}},
        {"empty entry", {"", "/w/p/x"}},
        {"entry longer than every path", {"/w/p/build/very/long/entry/beyond/any/path/here"}},
        {"relative and absolute", {"build", "/abs/x"}},
        {"doubled entries", {"/w/p/b", "/w/p/b"}},
    };
    // Near misses stand beside the hits: "/w/p/sr" is one letter short of "/w/p/src", while
    // "/w/p/cccc" goes one letter beyond "/w/p/ccc" and must match.
    const std::vector<std::string> paths = {
        "",         "/",        "/w/p",    "/w/p/build", "/w/p/build2", "/w/p/build/x.c",
        "/w/p/builder.c", "/w/p/src", "/w/p/src/gen/a.c", "/w/p/sr", "/w/p/bbb", "/w/p/bb",
        "/w/p/cccc", "build",   "build/x", "/abs/x",     "/abs/xy",     "/abs",
        "/w/p/b",   "/w/p/b/c",
    };
    // Each list meets each path, so the index is also asked about paths shorter than its entries.
    // It is built once per list and must give right answers through repeated queries.
    for (const auto& list : lists) {
        const IgnoreIndex index(list.entries);
        for (const auto& path : paths) {
            EXPECT_EQ(index.matches(path), begins_with_an_entry(list.entries, path))
                << list.name << ": " << path;
        }
    }
}

}  // namespace
}  // namespace velloran
