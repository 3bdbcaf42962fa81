#include "exhibit/exhibit_order.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <string>
#include <vector>

#include "platform/file_name_parts.hpp"

namespace velloran::exhibit {
namespace {

FileList files_at(std::string_view root, const std::vector<std::string>& paths) {
    FileList files;
    for (const std::string& path : paths) {
        const std::string name = path.substr(path.rfind('/') + 1);
        files.emplace_back(std::string(root) + "/" + path, name,
                           std::string(split_file_name(name).extension));
    }
    return files;
}

std::vector<std::string> paths_of(const FileList& files) {
    std::vector<std::string> paths;
    for (const FileInfo& file : files) paths.push_back(file.file_path());
    return paths;
}

TEST(ExhibitOrder, FilesBeforeSubfoldersEachByTheBytesOfTheirNames) {
    // In the file system's order, which the exhibit must not depend on.
    FileList files = files_at(
        "proj", {"b.c", "z/a.c", "Z.c", "a/y.c", "a/b/x.c", "a.c", "a/a.c", "a-b/c.c", "中.c"});
    sort_in_exhibit_order(files, "proj");
    EXPECT_THAT(paths_of(files),
                ::testing::ElementsAre("proj/Z.c", "proj/a.c", "proj/b.c", "proj/中.c",
                                     "proj/a/a.c", "proj/a/y.c", "proj/a/b/x.c",
                                     "proj/a-b/c.c", "proj/z/a.c"));
}

TEST(ExhibitOrder, IsTheSameWhateverOrderTheFilesCameIn) {
    std::vector<std::string> paths{"m/n/o.py", "m/p.py", "q.py", "m/a.py", "b/c/d.py"};
    FileList first = files_at("/w/p/", paths);
    std::ranges::reverse(paths);
    FileList second = files_at("/w/p/", paths);
    sort_in_exhibit_order(first, "/w/p/");
    sort_in_exhibit_order(second, "/w/p/");
    EXPECT_EQ(paths_of(first), paths_of(second));
}

// The order stated another way: each path as its list of (is a folder, name) pairs, compared
// as lists. Random trees of short names that share their starts, with bytes above 0x7F and
// the bytes around the separator ('-', '.', '0').
std::vector<std::pair<bool, std::string>> components_of(const std::string& path) {
    std::vector<std::pair<bool, std::string>> components;
    std::size_t start = 0;
    for (std::size_t slash; (slash = path.find('/', start)) != std::string::npos;
         start = slash + 1) {
        components.emplace_back(true, path.substr(start, slash - start));
    }
    components.emplace_back(false, path.substr(start));
    return components;
}

TEST(ExhibitOrder, AgreesWithComparingThePathsComponentByComponent) {
    const std::vector<std::string> names{"a", "a.c", "a-b", "a0", "ab", "B", "\xE4\xB8\xAD", "a b"};
    std::mt19937 random(7);
    std::vector<std::string> paths;
    for (int i = 0; i < 400; ++i) {
        std::string path;
        const int depth = static_cast<int>(random() % 4);
        for (int level = 0; level <= depth; ++level) {
            if (level > 0) path += '/';
            path += names[random() % names.size()];
        }
        if (std::ranges::find(paths, path) == paths.end()) paths.push_back(path);
    }
    FileList files = files_at("/w/p", paths);
    sort_in_exhibit_order(files, "/w/p");
    std::vector<std::string> expected;
    for (const std::string& path : paths) expected.push_back("/w/p/" + path);
    // A file comes before a folder: false sorts first.
    std::ranges::stable_sort(expected, [](const std::string& a, const std::string& b) {
        return components_of(a) < components_of(b);
    });
    EXPECT_EQ(paths_of(files), expected);
}

struct EntryCase {
    std::string name;
    std::vector<std::string> paths;  // in exhibit order
    std::optional<std::size_t> entry;
};

class EntryFileTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryFileTest, IsFoundByNameNearestTheRoot) {
    EXPECT_EQ(find_entry_file(files_at("proj", GetParam().paths), "proj"), GetParam().entry);
}

INSTANTIATE_TEST_SUITE_P(
    Projects, EntryFileTest,
    ::testing::Values(
        EntryCase{.name = "NoEntry", .paths = {"a.c", "lib/b.c"}, .entry = std::nullopt},
        EntryCase{.name = "MainAtTheRoot", .paths = {"a.c", "main.c"}, .entry = 1},
        EntryCase{.name = "NearestToTheRootWins",
                  .paths = {"src/main.go", "cmd/tool/main.go", "web/index.js"},
                  .entry = 0},
        EntryCase{.name = "PathOrderAmongEquals", .paths = {"a/app.py", "b/main.py"},
                  .entry = 0},
        EntryCase{.name = "WholeNames",
                  .paths = {"lib/x.cs", "lib/Program.cs", "z/manage.py"},
                  .entry = 1},
        EntryCase{.name = "PackageMain", .paths = {"pkg/__main__.py", "pkg/util.py"},
                  .entry = 0},
        EntryCase{.name = "CapitalisedApp", .paths = {"x.swift", "App.swift"}, .entry = 1},
        EntryCase{.name = "StemMustMatchWhole", .paths = {"domain.c", "mainly.c", "main"},
                  .entry = std::nullopt}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velloran::exhibit
