// What is no program at all stays out of the exhibit by default: each rule on a tree of the
// kinds of files real projects hold, with its report line; the owner's notice; a file no
// encoding fits; and everything back in with the rules off.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "exhibit/exhibit_outcome.hpp"
#include "support/temp_dir.hpp"

namespace velloran {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testing::dry_run_settings;
using testing::run_exhibit;
using testing::TempDir;
using namespace std::string_literals;

struct File {
    std::string path;
    std::string text;
};

std::string table_of_texts() {
    return "export default {\n  login: '登录',\n  logout: '退出',\n  user: '用户',\n  home: '首页',\n"
           "  save: '保存',\n}\n";
}

std::string sql_dump() {
    std::string dump = "DROP TABLE IF EXISTS `user`;\nCREATE TABLE `user` (`id` int);\n";
    for (int i = 0; i < 12; ++i) dump += "INSERT INTO `user` VALUES (" + std::to_string(i) + ");\n";
    return dump;
}

// The program, and beside it one file or folder of each kind the rules leave out.
const std::vector<File>& tree() {
    static const std::vector<File> files{
        {"src/main/java/com/shop/ShopApplication.java",
         "@SpringBootApplication\npublic class ShopApplication {\n    public static void main(String[] a) {}\n}\n"},
        {"src/main/java/com/shop/Own.java", "/*\n * Copyright (c) 2024 Acme Soft\n */\nclass Own {}\n"},
        {"src/main/java/com/shop/Borrowed.java",
         "/*\n * Copyright (c) 2015 Other Corp\n * Licensed under the MIT License\n */\nclass Borrowed {}\n"},
        {"src/main/java/com/shop/UserExample.java", "class UserExample {\n    /** @mbg.generated */\n    int a;\n}\n"},
        {"src/main/resources/static/ajax/libs/ztree/ztree.js", "var ztree = 1;\n"},
        {"src/main/resources/static/js/jquery-3.6.0.js", "var jq = 1;\n"},
        {"src/main/resources/templates/dict.html",
         "<html><head><meta name=\"generator\" content=\"PDManer\"></head>\n<body>dict</body></html>\n"},
        {"src/main/resources/i18n/messages.js", table_of_texts()},
        {"sql/data.sql", sql_dump()},
        {"sql/schema.sql", "CREATE TABLE t (\n  id int\n);\n"},
        {".github/workflows/ci.yml", "on: push\n"},
        {".travis.yml", "language: java\n"},
        {"vite.config.ts", "export default {}\n"},
        {"docs/api.html", "<p>api</p>\n"},
        {"mock/user.js", "module.exports = { name: 'mock' }\n"},
        {"e2e/login.js", "login();\n"},
        {"broken.c", "int a;\nchar c = '\0';\nint \xFF;\n"s},
    };
    return files;
}

testing::ExhibitOutcome run_tree(const selection::SelectionSettings& selection) {
    const TempDir dir;
    for (const File& file : tree()) dir.write(file.path, file.text);
    auto settings = dry_run_settings(dir);
    settings.request.selection = selection;
    return run_exhibit(settings);
}

TEST(ExhibitProgramOnly, EachRuleLeavesItsFilesOutAndSaysSo) {
    const auto run = run_tree(exhibit::default_selection());
    EXPECT_EQ(run.files_in, (std::set<std::string>{"src/main/java/com/shop/ShopApplication.java",
                                                   "src/main/java/com/shop/Own.java",
                                                   "src/main/java/com/shop/Borrowed.java",
                                                   "sql/schema.sql"}));
    for (const std::string line : {
             "  test: 1 folder (e2e/)\n",
             "  tool configuration: 2 files and 1 folder (.github/, .travis.yml, vite.config.ts)\n",
             "  documentation: 1 folder (docs/)\n",
             "  mock data: 1 folder (mock/)\n",
             "  third-party library: 1 file and 1 folder (src/main/resources/static/ajax/libs/, "
             "src/main/resources/static/js/jquery-3.6.0.js)\n",
             "  generated: 2 files (src/main/java/com/shop/UserExample.java, "
             "src/main/resources/templates/dict.html)\n",
             "  database dump: 1 file (sql/data.sql)\n",
             "  translation table: 1 file (src/main/resources/i18n/messages.js)\n",
             "  not text: 1 file (broken.c)\n",
             "Warning: left out as not text: broken.c (no encoding fits: byte that never occurs in "
             "UTF-8 at line 3, byte offset 25)\n",
             // Without an owner named, another's notice only warns, and the report says what
             // naming one would do.
             "With --owner naming the copyright holder, 2 files that another's copyright notice "
             "claims would be left out (2 lines of the program)\n",
         }) {
        EXPECT_THAT(run.report, HasSubstr(line));
    }
}

TEST(ExhibitProgramOnly, TheOwnersNoticeKeepsAFileAnothersLeavesItOut) {
    auto selection = exhibit::default_selection();
    selection.owners = {"acme soft"};
    const auto run = run_tree(selection);
    EXPECT_TRUE(run.files_in.contains("src/main/java/com/shop/Own.java"));
    EXPECT_FALSE(run.files_in.contains("src/main/java/com/shop/Borrowed.java"));
    EXPECT_THAT(run.report,
                HasSubstr("  third-party by notice: 1 file (src/main/java/com/shop/Borrowed.java)\n"));
    EXPECT_THAT(run.report, Not(HasSubstr("With --owner")));
}

TEST(ExhibitProgramOnly, WithTheRulesOffEverythingTextIsIn) {
    const auto run = run_tree({.detect_encoding = true});
    for (const File& file : tree()) {
        if (file.path == "broken.c") continue;
        EXPECT_TRUE(run.files_in.contains(file.path)) << file.path;
    }
    EXPECT_THAT(run.report, HasSubstr("  not text: 1 file (broken.c)\n"));
}

TEST(ExhibitProgramOnly, ReadingUtf8OnlyAFileNoEncodingFitsStillFailsTheRun) {
    auto selection = exhibit::default_selection();
    selection.detect_encoding = false;
    try {
        run_tree(selection);
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("broken.c\" is not valid UTF-8 text"));
    }
}

}  // namespace
}  // namespace velloran
