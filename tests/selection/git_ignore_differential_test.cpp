// What GitIgnore says of every file and folder of a work tree is what `git check-ignore`
// says: trees built here with the rules' every kind of line, nested .gitignore files,
// info/exclude, an excludes file and the index, each asked as a walk asks and in reverse.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "selection/git_ignore.hpp"
#include "selection/selection_walk.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace velloran {
namespace {

using selection::GitIgnore;
using testing::run_in;
using testing::run_program;
using testing::TempDir;

struct IgnoreTree {
    std::string name;
    // Paths below the work tree and their bytes, written after `git init`.
    std::vector<std::pair<std::string, std::string>> files;
    // Run in the work tree once the files are written.
    std::string git_commands = "true";
    // The project's folder in the work tree, "" for its root.
    std::string project = "";
    // The program's locale while GitIgnore is asked: the rules' '?' and brackets take bytes
    // in every locale.
    const char* locale = "C";
};

struct Entry {
    std::string path;  // below the project folder
    bool is_folder;
};

// Every file and folder below `root` but the repository's own folder, parents first.
std::vector<Entry> entries_below(const std::filesystem::path& root) {
    std::vector<Entry> entries;
    namespace fs = std::filesystem;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        const fs::path relative = it->path().lexically_relative(root);
        if (relative == ".git") {
            it.disable_recursion_pending();
            continue;
        }
        entries.push_back({relative.generic_string(), it->is_directory() && !it->is_symlink()});
    }
    return entries;
}

std::set<std::string> ignored_by_git(const std::string& work_tree, const std::string& prefix,
                                     const std::vector<Entry>& entries) {
    // Paths are given NUL-separated on standard input, since names here hold spaces, '\r'
    // and the rules' special characters. git reads them as patterns only to look them up in
    // the index, which holds no such name here.
    const TempDir scratch;
    std::string paths;
    for (const Entry& entry : entries) paths += prefix + entry.path + '\0';
    const std::string list = scratch.write("paths", paths);
    const auto result = run_program({"sh", "-c",
                                     "cd \"$0\" && git check-ignore "
                                     "--stdin -z < \"$1\"",
                                     work_tree, list});
    EXPECT_TRUE(result.exit_code == 0 || result.exit_code == 1) << result.err;
    std::set<std::string> ignored;
    for (std::size_t start = 0; start < result.out.size();) {
        const std::size_t end = result.out.find('\0', start);
        ignored.insert(result.out.substr(start, end - start).substr(prefix.size()));
        start = end + 1;
    }
    return ignored;
}

// The program's locale while an object lives.
class LocaleScope {
public:
    explicit LocaleScope(const char* locale) : previous_(std::setlocale(LC_ALL, nullptr)) {
        EXPECT_NE(std::setlocale(LC_ALL, locale), nullptr) << locale;
    }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;
    ~LocaleScope() { std::setlocale(LC_ALL, previous_.c_str()); }

private:
    std::string previous_;
};

std::string_view folder_of(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

// Asked as the walk asks: each folder's listing told, then each of its entries, then each of
// its subfolders in turn.
std::set<std::string> ignored_as_walked(const std::string& project,
                                        const std::vector<Entry>& entries) {
    std::map<std::string, std::vector<Entry>, std::less<>> inside;
    for (const Entry& entry : entries) inside[std::string(folder_of(entry.path))].push_back(entry);
    GitIgnore git(project, project);
    std::set<std::string> ignored;
    const std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        const std::vector<Entry>& listing = inside[folder];
        const std::string ignore_file = folder.empty() ? ".gitignore" : folder + "/.gitignore";
        git.listed_folder(folder, std::ranges::any_of(listing, [&](const Entry& entry) {
                              return entry.path == ignore_file;
                          }));
        for (const Entry& entry : listing) {
            if (git.is_ignored(entry.path, entry.is_folder)) ignored.insert(entry.path);
        }
        for (const Entry& entry : listing) {
            if (entry.is_folder) visit(entry.path);
        }
    };
    visit("");
    return ignored;
}

// Asked in the given order, nothing told of the listings.
std::set<std::string> ignored_in_order(const std::string& project,
                                       const std::vector<Entry>& entries) {
    GitIgnore git(project, project);
    std::set<std::string> ignored;
    for (const Entry& entry : entries) {
        if (git.is_ignored(entry.path, entry.is_folder)) ignored.insert(entry.path);
    }
    return ignored;
}

std::set<std::string> only_in(const std::set<std::string>& these,
                              const std::set<std::string>& not_these) {
    std::set<std::string> only;
    std::ranges::set_difference(these, not_these, std::inserter(only, only.end()));
    return only;
}

void expect_same_as_git(const IgnoreTree& tree) {
    SCOPED_TRACE(tree.name);
    const TempDir dir;
    const std::string work_tree = dir.path().string();
    run_in(work_tree, "git init -q .");
    for (const auto& [path, bytes] : tree.files) dir.write(path, bytes);
    run_in(work_tree, tree.git_commands);

    const std::string prefix = tree.project.empty() ? "" : tree.project + "/";
    const std::string project = tree.project.empty() ? work_tree : dir.at(tree.project);
    const auto entries = entries_below(project);
    const auto by_git = ignored_by_git(work_tree, prefix, entries);
    // Something is ignored and something is not, or the tree tests little.
    EXPECT_FALSE(by_git.empty());
    EXPECT_LT(by_git.size(), entries.size());

    const LocaleScope locale(tree.locale);
    const std::vector<Entry> reversed(entries.rbegin(), entries.rend());
    for (const auto& [order, ours] :
         {std::pair{"as walked", ignored_as_walked(project, entries)},
          std::pair{"in reverse", ignored_in_order(project, reversed)}}) {
        const std::set<std::string> none;
        EXPECT_EQ(only_in(ours, by_git), none) << "ignored here only, " << order;
        EXPECT_EQ(only_in(by_git, ours), none) << "ignored by git only, " << order;
    }
}

const IgnoreTree one_file_of_every_kind_of_line{
    .name = "one .gitignore with every kind of line",
    .files = {
        {".gitignore",
         "# a comment, and a blank line\n"
         "\n"
         "*.log\n"
         "!important.log\n"
         "/anchored.c\n"
         "nested/inside.c\n"
         "docs/*.md\n"
         "**/cache/\n"
         "lib/**\n"
         "a/**/z.c\n"
         "**/deep.c\n"
         "x**y.c\n"
         "file?.c\n"
         "[abc]k.c\n"
         "[!abc]n.c\n"
         "[^abc]m.c\n"
         "[a-c]*.h\n"
         "[[:digit:]]d.c\n"
         "[]]r.c\n"
         "open[bracket.c\n"
         "\\#hash.c\n"
         "\\!bang.c\n"
         "\\*star.c\n"
         "trailing.c   \n"
         "escaped\\ \n"
         "tmp/\n"
         "   \n"
         "/\n"
         "!\n"},
        {"app.log", ""}, {"important.log", ""}, {"sub/err.log", ""}, {"sub/important.log", ""},
        {"anchored.c", ""}, {"sub/anchored.c", ""},
        {"nested/inside.c", ""}, {"other/nested/inside.c", ""},
        {"docs/readme.md", ""}, {"docs/sub/deep.md", ""},
        {"cache/x.c", ""}, {"src/cache/y.c", ""}, {"files/cache", ""},
        {"lib/a.c", ""}, {"lib/sub/b.c", ""}, {"libx/a.c", ""},
        {"a/z.c", ""}, {"a/b/z.c", ""}, {"a/b/c/z.c", ""}, {"b/a/z.c", ""},
        {"deep.c", ""}, {"p/q/deep.c", ""},
        {"xay.c", ""}, {"xy.c", ""}, {"x/y.c", ""},
        {"file1.c", ""}, {"file12.c", ""}, {"file.c", ""},
        {"ak.c", ""}, {"dk.c", ""}, {"bn.c", ""}, {"dn.c", ""}, {"cm.c", ""}, {"em.c", ""},
        {"b1.h", ""}, {"d1.h", ""}, {"A.h", ""},
        {"5d.c", ""}, {"xd.c", ""}, {"]r.c", ""},
        {"open[bracket.c", ""}, {"openb.c", ""},
        {"#hash.c", ""}, {"!bang.c", ""}, {"*star.c", ""}, {"xstar.c", ""},
        {"trailing.c", ""}, {"trailing.c ", ""},
        {"escaped ", ""}, {"escaped", ""},
        {"tmp", ""}, {"dir/tmp/t.c", ""},
    }};

const IgnoreTree nested_files{
    .name = "nested .gitignore files",
    .files = {
        {".gitignore", "*.gen.c\nbuild/\nlogs/\nout/*\n!out/keep/\ngen/\n"},
        {"src/.gitignore", "!keep.gen.c\n/local.c\n"},
        {"src/keep.gen.c", ""}, {"src/other.gen.c", ""}, {"src/local.c", ""},
        {"src/sub/local.c", ""}, {"src/sub/.gitignore", "keep.gen.c\n"},
        {"src/sub/keep.gen.c", ""},
        // An ignored folder's files cannot be re-included: git reads no .gitignore there.
        {"build/.gitignore", "!*\n"}, {"build/x.c", ""},
        {"logs/.gitignore", "!important.log\n"}, {"logs/important.log", ""},
        {"out/a.c", ""}, {"out/keep/b.c", ""}, {"out/other/c.c", ""},
        // A deeper file re-includes a folder that a rule above ignores.
        {"gen/x.c", ""}, {"pkg/.gitignore", "!gen/\n"}, {"pkg/gen/y.c", ""},
    }};

const IgnoreTree repository_and_user_files{
    .name = "info/exclude and core.excludesFile",
    .files = {
        {".git/info/exclude", "*.tmp\n!keep.bak\nprivate/\n"},
        {".git/user-excludes", "*.bak\n*.swp\n*.orig\n"},
        {".gitignore", "!special.tmp\n*.swp\n!x.orig\n"},
        {"a.tmp", ""}, {"special.tmp", ""}, {"a.bak", ""}, {"keep.bak", ""},
        {"private/p.c", ""}, {"a.swp", ""}, {"a.orig", ""}, {"x.orig", ""}, {"main.c", ""},
    },
    // A relative path is read from the work tree's root.
    .git_commands = "git config core.excludesFile .git/user-excludes"};

const IgnoreTree tracked_files{
    .name = "files the index tracks",
    .files = {
        {".gitignore", "*.log\ngenerated/\n"},
        {"a.log", ""}, {"b.log", ""}, {"generated/p.c", ""}, {"generated/q.c", ""},
        {"generated/sub/r.c", ""}, {"main.c", ""},
    },
    .git_commands = "git add -f a.log generated/p.c"};

const IgnoreTree project_below_the_root{
    .name = "a project below the work tree's root",
    .files = {
        {".gitignore", "*.gen.c\n/apps/one/local/\n"},
        {"apps/.gitignore", "one/*.tmp\n"},
        {"apps/one/a.gen.c", ""}, {"apps/one/a.tmp", ""}, {"apps/one/local/l.c", ""},
        {"apps/one/src/.gitignore", "!b.gen.c\n"}, {"apps/one/src/b.gen.c", ""},
        {"apps/one/src/c.gen.c", ""}, {"apps/one/main.c", ""},
    },
    .project = "apps/one"};

const IgnoreTree case_folding{
    .name = "core.ignorecase",
    .files = {
        {".gitignore", "*.LOG\nBuild/\n/Docs/x.md\n"},
        {"a.log", ""}, {"b.LOG", ""}, {"build/x.c", ""}, {"docs/x.md", ""}, {"docs/y.md", ""},
    },
    .git_commands = "git config core.ignorecase true"};

const IgnoreTree case_kept{
    .name = "case kept",
    .files = {
        {".gitignore", "*.LOG\nBuild/\n"},
        {"a.log", ""}, {"b.LOG", ""}, {"build/x.c", ""}, {"Build/y.c", ""},
    }};

const IgnoreTree how_files_are_read{
    .name = "a byte order mark, CRLF lines, a .gitignore that is a symbolic link",
    .files = {
        {".gitignore", "\xEF\xBB\xBF*.bom\r\nwin.c\r\n"},
        {"a.bom", ""}, {"win.c", ""}, {"win.c\r", ""},
        {"rules.txt", "*.c\n"}, {"sub/x.c", ""},
    },
    // git does not follow a .gitignore in the work tree that is a symbolic link.
    .git_commands = "ln -s ../rules.txt sub/.gitignore"};

const IgnoreTree bytes_not_characters{
    .name = "'?' and brackets take bytes, whatever the locale",
    .files = {
        {".gitignore", "?.u\n??.w\n[\xC3\xA9].v\n"},
        {"a.u", ""}, {"\xC3\xA9.u", ""}, {"\xC3\xA9.w", ""}, {"\xC3\xA9.v", ""}, {"a.w", ""},
    },
    .locale = "C.UTF-8"};

TEST(GitIgnoreDifferential, EveryPathAsGitCheckIgnoreSays) {
    for (const IgnoreTree& tree :
         {one_file_of_every_kind_of_line, nested_files, repository_and_user_files,
          tracked_files, project_below_the_root, case_folding, case_kept, how_files_are_read,
          bytes_not_characters}) {
        expect_same_as_git(tree);
    }
}

}  // namespace
}  // namespace velloran
