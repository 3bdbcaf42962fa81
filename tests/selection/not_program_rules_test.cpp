// What is no program at all, by path and by text: each rule on the names and texts found in
// real projects, and the near misses that are the applicant's own.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "selection/not_program_paths.hpp"
#include "selection/not_program_text.hpp"
#include "selection/owner_notice.hpp"

namespace velloran::selection {
namespace {

using Kind = ExclusionRule::Kind;

TEST(NotProgramRules, FoldersByName) {
    const struct {
        std::string_view relative;
        std::optional<Kind> rule;
    } cases[] = {
        {".github", Kind::tool_configuration},
        {"web/.circleci", Kind::tool_configuration},
        {"plop-templates", Kind::tool_configuration},
        {"docs", Kind::documentation},
        {"document", Kind::documentation},
        {"doc", Kind::documentation},
        {"src/docs", std::nullopt},  // documentation only at the top: a package may be named so
        {"mock", Kind::mock_data},
        {"src/mocks", Kind::mock_data},
        {"dist-electron", Kind::generated},
        {"src/api-generated", Kind::generated},
        {"src/main/resources/static/ajax/libs", Kind::library},
        {"public/lib", Kind::library},
        {"assets/plugins", Kind::library},
        {"wwwroot/vendors", Kind::library},
        {"static/third-party", Kind::library},
        {"src/lib", std::nullopt},  // a program's own lib folder
        {"lib", std::nullopt},
        {"src/plugins", std::nullopt},
        {"src", std::nullopt},
        {"mockito", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::string_view name = c.relative.substr(c.relative.rfind('/') + 1);
        EXPECT_EQ(not_program_folder(c.relative, name), c.rule) << c.relative;
    }
}

TEST(NotProgramRules, FilesByName) {
    const struct {
        std::string_view name;
        std::optional<Kind> rule;
    } cases[] = {
        {".travis.yml", Kind::tool_configuration},
        {".gitlab-ci.yml", Kind::tool_configuration},
        {"codecov.yml", Kind::tool_configuration},
        {".golangci.yml", Kind::tool_configuration},
        {".eslintrc.js", Kind::tool_configuration},
        {".eslintrc.json", Kind::tool_configuration},
        {".prettierrc", Kind::tool_configuration},
        {".stylelintrc.cjs", Kind::tool_configuration},
        {"renovate.json", Kind::tool_configuration},
        {"vite.config.ts", Kind::tool_configuration},
        {"babel.config.js", Kind::tool_configuration},
        {"jest.config.mjs", Kind::tool_configuration},
        {"plopfile.js", Kind::tool_configuration},
        {"shop.postman_collection.json", Kind::documentation},
        {"jquery-3.7.1.js", Kind::library},
        {"jquery.js", Kind::library},
        {"jquery.ztree.core.js", Kind::library},
        {"echarts.common.js", Kind::library},
        {"layui.js", Kind::library},
        {"bootstrap-3.3.7.js", Kind::library},
        {"bootstrap.bundle.js", Kind::library},
        {"bootstrap-table.css", Kind::library},
        {"font-awesome.css", Kind::library},
        // The applicant's own.
        {"bootstrap.js", std::nullopt},
        {"jqueryHelpers.js", std::nullopt},
        {"config.js", std::nullopt},
        {".config.js", std::nullopt},
        {"app.config.json", std::nullopt},
        {"jquery.py", std::nullopt},
        {"main.js", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(not_program_file(c.name), c.rule) << c.name;
}

TEST(NotProgramRules, TestsByMoreConventions) {
    EXPECT_TRUE(is_more_test_folder("e2e"));
    EXPECT_TRUE(is_more_test_folder("cypress"));
    EXPECT_TRUE(is_more_test_folder("testing"));
    EXPECT_TRUE(is_more_test_folder("macrobenchmark"));
    EXPECT_TRUE(is_more_test_folder("benchmarks"));
    EXPECT_FALSE(is_more_test_folder("testkit"));
    EXPECT_TRUE(is_numbered_test_script("t/t0001-init.sh", "t0001-init.sh"));
    EXPECT_TRUE(is_numbered_test_script("perl/t/01-basic.t", "01-basic.t"));
    EXPECT_FALSE(is_numbered_test_script("t/helper.c", "helper.c"));
    EXPECT_FALSE(is_numbered_test_script("src/t0001.c", "t0001.c"));
    EXPECT_TRUE(is_in_translation_folder("src/locales/zh-CN.json"));
    EXPECT_TRUE(is_in_translation_folder("i18n/en.js"));
    EXPECT_FALSE(is_in_translation_folder("src/language.js"));
}

TEST(NotProgramRules, DatabaseDumpsAgainstSchemas) {
    std::string dump = "-- MySQL dump\nDROP TABLE IF EXISTS `user`;\nCREATE TABLE `user` (\n  `id` int,\n"
                       "  `phone` varchar(20)\n);\n";
    for (int i = 0; i < 20; ++i) dump += "INSERT INTO `user` VALUES (" + std::to_string(i) + ",'138');\n";
    std::string schema = "CREATE TABLE t (\n  id int,\n  name text\n);\n";
    for (int i = 0; i < 5; ++i) schema += "CREATE INDEX i" + std::to_string(i) + " ON t (id);\n";
    schema += "INSERT INTO t VALUES (1, 'admin');\n";
    const std::string copy_rows = "COPY public.t (id, name) FROM stdin;\n1\ta\n2\tb\n3\tc\n\\.\nSELECT 1;\n";
    EXPECT_EQ(not_program_text_rule("data.sql", dump), Kind::database_dump);
    EXPECT_EQ(not_program_text_rule("dump.SQL", copy_rows), Kind::database_dump);
    EXPECT_EQ(not_program_text_rule("schema.sql", schema), std::nullopt);
    EXPECT_EQ(not_program_text_rule("data.py", dump), std::nullopt);
}

TEST(NotProgramRules, GeneratorsMarksAnywhere) {
    const struct {
        std::string_view name;
        std::string text;
        bool generated;
    } cases[] = {
        {"UserExample.java",
         "package a;\n\npublic class UserExample {\n    /**\n     * This method was generated by MyBatis "
         "Generator.\n     *\n     * @mbg.generated\n     */\n    public UserExample() {}\n}\n",
         true},
        {"moc_window.cpp",
         "/****\n** Meta object code from reading C++ file 'window.h'\n**\n** Created by: The Qt Meta "
         "Object Compiler\n****/\n",
         true},
        {"R.java", "/* AUTO-GENERATED FILE.  DO NOT MODIFY.\n *\n */\npackage com.app;\n", true},
        {"dict.html",
         "<html>\n<head>\n<meta charset=\"utf-8\">\n<meta name=\"Generator\" content=\"PDManer\">\n</head>\n",
         true},
        {"ruoyi.html",
         "<html>\n<head>\n<title>RuoYi</title>\n<link rel=\"shortcut icon\" "
         "href=\"https://www.dbschema.com/images/favicon.ico\">\n</head>\n",
         true},
        {"index.html", "<html>\n<head>\n<title>Admin</title>\n</head>\n", false},
        {"main.d", "main.o: main.c main.h \\\n /usr/include/stdio.h\n", true},
        {"parser.c", "/* A Bison parser, made by GNU Bison 3.8.2.  */\n\n#define YYBISON 30802\n", true},
        {"lexer.c", "#line 2 \"src/lexer.c\"\n\n#define  YY_INT_ALIGNED short int\n\n"
                    "/* A lexical scanner generated by flex */\n", true},
        {"0001_initial.py", "# Generated by Django 4.2 on 2023-05-01 10:00\n\nfrom django.db import "
                            "migrations\n", true},
        // MyBatis generator with its comments suppressed: the criteria class and the mapper's
        // shared clause give it away.
        {"UserExample.java", "public class UserExample {\n    protected abstract static class "
                             "GeneratedCriteria {\n    }\n}\n", true},
        {"UserMapper.xml", "<mapper namespace=\"x\">\n  <sql id=\"Example_Where_Clause\">\n", true},
        {"parser.y", "%{\n#include <stdio.h>\n%}\n%token NUM\n%%\nexpr: NUM ;\n", false},
        {"app.d", "module app;\nimport std.stdio;\nvoid main() { writeln(\"a:b\"); }\n", false},
        {"Generator.java", "class Generator {\n  // generated ids\n  int next() { return 1; }\n}\n", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(not_program_text_rule(c.name, c.text),
                  c.generated ? std::optional<Kind>(Kind::generated) : std::nullopt)
            << c.name;
    }
}

TEST(NotProgramRules, DeclarationsOfAnothersLibrary) {
    const std::string definitely_typed =
        "// Type definitions for wx-app 2.2\n// Project: https://mp.weixin.qq.com/\n"
        "// Definitions by: someone <https://github.com/someone>\ndeclare namespace wx {}\n";
    EXPECT_EQ(not_program_text_rule("wx.d.ts", definitely_typed), Kind::library);
    EXPECT_EQ(not_program_text_rule("wx.ts", definitely_typed), std::nullopt);
    EXPECT_EQ(not_program_text_rule("global.d.ts", "declare module '*.vue' {}\n"), std::nullopt);
}

TEST(NotProgramRules, TextTablesAgainstCode) {
    const struct {
        std::string text;
        bool table;
    } cases[] = {
        {"export default {\n  login: {\n    title: '用户登录',\n    username: '用户名',\n    password: '密码',\n"
         "  },\n  home: '首页',\n  logout: \"退出\",\n}\n",
         true},
        {"{\n  \"app.title\": \"Shop\",\n  \"app.cart\": \"Cart\",\n  \"app.pay\": \"Pay\",\n  \"app.ok\": \"OK\",\n"
         "  \"app.no\": \"No\"\n}\n",
         true},
        {"# messages\nlogin.title=Login\nlogin.user=User name\nlogin.pass=Password\nhome=Home\nbye=Good bye\n",
         true},
        // Code that sets translations up, and a table too short to tell.
        {"import Vue from 'vue'\nimport VueI18n from 'vue-i18n'\nVue.use(VueI18n)\nexport default new VueI18n({\n"
         "  locale: 'zh',\n})\n",
         false},
        {"{\n  \"a\": \"b\"\n}\n", false},
        {"module.exports = {\n  port: 8080,\n  start() { listen(); },\n  a: 'x',\n  b: 'y',\n  c: 'z',\n}\n", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_text_table(c.text), c.table) << c.text;
}

TEST(NotProgramRules, TheOwnersNoticeKeepsAFileAnothersLeavesItOut) {
    const std::vector<std::string> owners{"杭州某某科技有限公司", "Acme Soft"};
    const struct {
        std::vector<std::string> notice;
        bool another;
    } cases[] = {
        {{"Copyright (c) 2015 Some One"}, true},
        {{"Copyright OpenJS Foundation and other contributors"}, true},
        {{"Copyright (c) 2023 ACME SOFT Inc."}, false},
        {{"Copyright © 2024 杭州某某科技有限公司 版权所有"}, false},
        {{"Copyright 2019 Google LLC", "Modified by Acme Soft"}, false},
        {{"Licensed under the MIT License"}, false},  // a licence alone claims nothing
        {{"SPDX-License-Identifier: Apache-2.0"}, false},
        {{}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(notice_claims_for_another(c.notice, owners), c.another)
            << (c.notice.empty() ? "(none)" : c.notice.front());
        EXPECT_FALSE(notice_claims_for_another(c.notice, {})) << "no owner named";
        EXPECT_FALSE(notice_claims_for_another(c.notice, {"  "})) << "a blank owner";
    }
}

}  // namespace
}  // namespace velloran::selection
