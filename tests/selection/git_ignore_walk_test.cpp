// What git ignores is left out of the walk, as git itself decides: in a real work tree, in a
// project below one, and in a project with .gitignore files but no repository.
#include <git2.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "selection/selection_walk.hpp"
#include "support/temp_dir.hpp"

namespace velloran {
namespace {

using selection::ExclusionRule;
using testing::TempDir;
using testing::run_in;
using testing::walk_with;
using Kind = ExclusionRule::Kind;

// Builds small trees in temporary folders, walks them with smart selection on, and checks which
// paths are collected and which are left out under the git ignore rule. Many of the tests share
// one tree and one expected result, write_ignore_tree and kept_of_ignore_tree, so a change to
// either must be matched in the other. Files, repository and index have to be in place before
// walk_with runs, since the result is compared with what is on disk by then. Expected paths are
// relative to the walked project folder, even when the work tree starts higher up.
const ExclusionRule git_ignore{Kind::git_ignore};

// A tree whose ignore rules use nesting and negation, written below `base`.
void write_ignore_tree(const TempDir& dir, const std::string& base) {
    dir.write(base + ".gitignore", "*.js\n!keep.js\ngenerated/\n");
    dir.write(base + "src/main.c", "int main;\n");
    dir.write(base + "src/app.js", "app;\n");
    dir.write(base + "src/keep.js", "keep;\n");
    // Has the same file name as lib/local.c, whose rule sits in lib/.gitignore. This one must
    // stay, which shows that a nested rule does not reach a sibling folder.
    dir.write(base + "src/local.c", "local;\n");
    dir.write(base + "generated/parser.c", "parser;\n");
    dir.write(base + "lib/.gitignore", "local.c\n");
    dir.write(base + "lib/local.c", "local;\n");
    dir.write(base + "lib/other.c", "other;\n");
}

// The two .gitignore files are not collected either, and the total of 4 in the first test shows
// that the tally does not count them.
const std::set<std::string> kept_of_ignore_tree{"src/main.c", "src/keep.js", "src/local.c",
                                                "lib/other.c"};

TEST(GitIgnoreWalk, WorkTreeWithNestedFilesNegationAndInfoExclude) {
    const TempDir dir;
    const std::string root = dir.path().string();
    run_in(root, "git init -q .");
    write_ignore_tree(dir, "");
    // No .gitignore in the tree names private/, so its place among the ignored paths can only come
    // from this file.
    dir.write(".git/info/exclude", "private/\n");
    dir.write("private/notes.c", "notes;\n");
    dir.write(".git/hooks/hook.py", "print()\n");

    const auto walk = walk_with(root, {.smart_select = true});
    EXPECT_EQ(walk.collected, kept_of_ignore_tree);
    const auto left_out = walk.left_out_by(git_ignore);
    // A multiset keeps duplicates, so a path reported twice fails the comparison. An ignored
    // folder counts as one entry, generated/ with its slash, and the files in it are not listed.
    const std::multiset<std::string> ignored(left_out.begin(), left_out.end());
    EXPECT_EQ(ignored, (std::multiset<std::string>{"src/app.js", "generated/", "lib/local.c",
                                                   "private/"}));
    // The .git folder is never walked, and is no rule of the report's.
    EXPECT_EQ(walk.tally.total(), 4u);
}

TEST(GitIgnoreWalk, ProjectBelowTheWorkTreeRoot) {
    const TempDir dir;
    const std::string root = dir.path().string();
    run_in(root, "git init -q .");
    // This rule lies two folders above the walked project and is the only one that matches
    // scratch.tmp.c.
    dir.write(".gitignore", "*.tmp.c\n");
    write_ignore_tree(dir, "apps/one/");
    dir.write("apps/one/src/scratch.tmp.c", "scratch;\n");

    const auto walk = walk_with(dir.at("apps/one"), {.smart_select = true});
    EXPECT_EQ(walk.collected, kept_of_ignore_tree);
    // The four are src/app.js, generated/ and lib/local.c by the project's own rules, and
    // src/scratch.tmp.c by the rule at the work tree's root.
    EXPECT_EQ(walk.tally.find(git_ignore)->count(), 4u);
}

TEST(GitIgnoreWalk, WhatTheIndexTracksIsNeverIgnored) {
    // git ignores no tracked file, wherever a rule matches it; the untracked files beside a
    // tracked one are still judged by the rules, a whole ignored folder's included.
    const std::string commit_all =
        "git add -A && git -c user.name=t -c user.email=t@localhost commit -qm t";
    // Each case starts from kept_of_ignore_tree and states how the index changes it. With
    // generated/parser.c tracked, that file is kept and the folder can no longer be left out as a
    // whole, so ignored names generated/lexer.c instead of generated/.
    const struct {
        std::string name;
        std::string project;  // the project's folder in the work tree, "" for its root
        std::string git_commands;  // run in the work tree once the files are written
        // Relative to the project, unlike the paths in git_commands: the last case adds
        // apps/one/src/app.js and expects src/app.js.
        std::set<std::string> also_kept;
        std::multiset<std::string> ignored;
        // Tracked files that the sparse checkout takes off the disk, so the walk cannot find them.
        // The mkdir lib in those cases works only once the old folder is gone, which is also why
        // they expect lib/new.js and not lib/local.c among the ignored.
        std::set<std::string> left_out_of_the_checkout = {};
    } cases[] = {
        {.name = "an empty index",
         .project = "",
         .git_commands = "true",
         .also_kept = {},
         .ignored = {"src/app.js", "generated/", "lib/local.c"}},
        {.name = "untracked files beside tracked ones",
         .project = "",
         .git_commands = "git add -A",
         .also_kept = {},
         .ignored = {"src/app.js", "generated/", "lib/local.c"}},
        {.name = "tracked files that rules match",
         .project = "",
         .git_commands = "git add -A && git add -f src/app.js lib/local.c",
         .also_kept = {"src/app.js", "lib/local.c"},
         .ignored = {"generated/"}},
        {.name = "a tracked file in an ignored folder",
         .project = "",
         .git_commands = "git add -A && git add -f generated/parser.c",
         .also_kept = {"generated/parser.c"},
         .ignored = {"src/app.js", "generated/lexer.c", "lib/local.c"}},
        {.name = "a sparse checkout, lib/ outside it",
         .project = "",
         .git_commands = commit_all +
                         " && git sparse-checkout set --cone --no-sparse-index src && "
                         "mkdir lib && echo new > lib/new.js",
         .also_kept = {},
         .ignored = {"src/app.js", "generated/", "lib/new.js"},
         .left_out_of_the_checkout = {"lib/other.c"}},
        {.name = "a sparse index, which libgit2 cannot read: every path is asked",
         .project = "",
         .git_commands = commit_all +
                         " && git sparse-checkout set --cone --sparse-index src && "
                         "mkdir lib && echo new > lib/new.js",
         .also_kept = {},
         .ignored = {"src/app.js", "generated/", "lib/new.js"},
         .left_out_of_the_checkout = {"lib/other.c"}},
        {.name = "a project below the work tree's root",
         .project = "apps/one",
         .git_commands =
             "git add -A && git add -f apps/one/src/app.js apps/one/generated/parser.c",
         .also_kept = {"src/app.js", "generated/parser.c"},
         .ignored = {"generated/lexer.c", "lib/local.c"}},
    };
    for (const auto& c : cases) {
        const TempDir dir;
        run_in(dir.path().string(), "git init -q .");
        // write_ignore_tree joins by plain concatenation, so the base is either empty or ends in a
        // slash, as in "apps/one/".
        const std::string base = c.project.empty() ? "" : c.project + "/";
        write_ignore_tree(dir, base);
        // Stays untracked in every case, because git add -A skips ignored files and no case forces
        // this one in. It must exist before the git commands run for that to be tested.
        dir.write(base + "generated/lexer.c", "lexer;\n");
        run_in(dir.path().string(), c.git_commands);

        const auto root = c.project.empty() ? dir.path().string() : dir.at(c.project);
        const auto walk = walk_with(root, {.smart_select = true});
        auto kept = kept_of_ignore_tree;
        kept.insert(c.also_kept.begin(), c.also_kept.end());
        for (const auto& path : c.left_out_of_the_checkout) kept.erase(path);
        EXPECT_EQ(walk.collected, kept) << c.name;
        const auto left_out = walk.left_out_by(git_ignore);
        EXPECT_EQ(std::multiset<std::string>(left_out.begin(), left_out.end()), c.ignored)
            << c.name;
    }
}

TEST(GitIgnoreWalk, ProjectWithIgnoreFilesButNoRepository) {
    const TempDir dir;
    const std::string root = dir.path().string();
    write_ignore_tree(dir, "");

    const auto walk = walk_with(root, {.smart_select = true});
    EXPECT_EQ(walk.collected, kept_of_ignore_tree);
    // The same three as in a repository: src/app.js, generated/ and lib/local.c.
    EXPECT_EQ(walk.left_out_by(git_ignore).size(), 3u);
    // Nothing was written to the project to make git read its rules.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / ".git"));
}

TEST(GitIgnoreWalk, ProjectInAWorkTreeThatIgnoresIt) {
    // A home folder kept in git with everything ignored: its rules are not the project's.
    const TempDir dir;
    const std::string root = dir.path().string();
    run_in(root, "git init -q .");
    // Matches every name at every depth, so by this rule alone nothing below projects/ would be
    // collected.
    dir.write(".gitignore", "*\n");
    write_ignore_tree(dir, "projects/one/");

    const auto walk = walk_with(dir.at("projects/one"), {.smart_select = true});
    // The project's own rules still count here: src/app.js and the rest of its ignored paths stay
    // out.
    EXPECT_EQ(walk.collected, kept_of_ignore_tree);
}

TEST(GitIgnoreWalk, NoIgnoreFilesNoRepositoryLeavesAllIn) {
    const TempDir dir;
    dir.write("a/b/c.c", "c;\n");
    dir.write("a/d.js", "d;\n");
    const auto walk = walk_with(dir.path().string(), {.smart_select = true});
    EXPECT_EQ(walk.collected, (std::set<std::string>{"a/b/c.c", "a/d.js"}));
    // An empty tally shows that no other rule left anything out either.
    EXPECT_TRUE(walk.tally.empty());
}

TEST(GitIgnoreWalk, IgnoreFileOnlyInADeeperFolder) {
    const TempDir dir;
    dir.write("top.js", "top;\n");
    dir.write("deep/.gitignore", "*.js\n");
    dir.write("deep/x.js", "x;\n");
    dir.write("deep/x.c", "x;\n");
    const auto walk = walk_with(dir.path().string(), {.smart_select = true});
    EXPECT_EQ(walk.collected, (std::set<std::string>{"top.js", "deep/x.c"}));
    // The path is given from the walked folder, not from the folder that holds the .gitignore.
    EXPECT_EQ(walk.left_out_by(git_ignore), std::vector<std::string>{"deep/x.js"});
}

TEST(GitIgnoreWalk, TheUsersDefaultExcludesFileAppliesInAndOutOfAWorkTree) {
    // git's default excludes file is "ignore" in the user's git configuration folder, which
    // libgit2 finds on its search path.
    const TempDir user_config;
    user_config.write("ignore", "*.js\n");
    // The search path is global to libgit2 in this process, so the old value is kept here and put
    // back at the end for the tests that run later.
    git_buf previous = GIT_BUF_INIT;
    ASSERT_EQ(git_libgit2_opts(GIT_OPT_GET_SEARCH_PATH, GIT_CONFIG_LEVEL_XDG, &previous), 0);
    ASSERT_EQ(git_libgit2_opts(GIT_OPT_SET_SEARCH_PATH, GIT_CONFIG_LEVEL_XDG,
                               user_config.path().c_str()),
              0);
    for (const bool in_work_tree : {false, true}) {
        const TempDir dir;
        if (in_work_tree) run_in(dir.path().string(), "git init -q .");
        dir.write("a.js", "a;\n");
        dir.write("a.c", "a;\n");
        const auto walk = walk_with(dir.path().string(), {.smart_select = true});
        EXPECT_EQ(walk.collected, std::set<std::string>{"a.c"}) << in_work_tree;
    }
    // previous.ptr belongs to the buffer, so it has to be handed back before the buffer is
    // disposed of.
    git_libgit2_opts(GIT_OPT_SET_SEARCH_PATH, GIT_CONFIG_LEVEL_XDG, previous.ptr);
    git_buf_dispose(&previous);
}

TEST(GitIgnoreWalk, IgnoreFilesAboveAConfiguredSourceRootApply) {
    const struct {
        std::string name;
        std::string ignore_file;
        std::string source_root;
    } cases[] = {
        {"in the project folder", ".gitignore", "src"},
        {"between the project folder and the source root", "src/.gitignore", "src/app"},
    };
    for (const auto& c : cases) {
        const TempDir dir;
        // For the first case this writes {"source_root": "src"}.
        dir.write(".velloran.json", R"({"source_root": ")" + c.source_root + R"("})");
        dir.write(c.ignore_file, "*.js\n");
        dir.write(c.source_root + "/a.js", "a;\n");
        dir.write(c.source_root + "/a.c", "a;\n");
        const auto walk = walk_with(dir.path().string(), {.smart_select = true});
        // Collected paths still start at the project folder, so the source root stays in front:
        // src/a.c, not a.c.
        EXPECT_EQ(walk.collected, std::set<std::string>{c.source_root + "/a.c"}) << c.name;
    }
}

}  // namespace
}  // namespace velloran
