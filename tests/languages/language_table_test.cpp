#include "languages/language_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <string>
#include <string_view>

#include "processors/file_processor.hpp"
#include "languages/language_names.hpp"

namespace velloran::languages {
namespace {

struct KeyName {
    std::string_view key;
    std::string_view name;
};

// Every key of the language registry with the name the program-size report has always
// printed for it: the language of the processor that owns the key.
constexpr KeyName registry_names[] = {
    {".adb", "Ada"}, {".ads", "Ada"}, {".astro", "TypeScript"}, {".bas", "Visual Basic"},
    {".c", "C"}, {".cbl", "COBOL"}, {".cjs", "TypeScript"}, {".cls", "Visual Basic"},
    {".cob", "COBOL"}, {".cobol", "COBOL"}, {".cpp", "C++"}, {".cpy", "COBOL"}, {".cs", "C#"},
    {".css", "CSS"}, {".dart", "Dart"}, {".dpk", "Delphi"}, {".dpr", "Delphi"},
    {".ex", "Elixir"}, {".exs", "Elixir"}, {".f", "Fortran"}, {".f03", "Fortran"},
    {".f08", "Fortran"}, {".f18", "Fortran"}, {".f90", "Fortran"}, {".f95", "Fortran"},
    {".for", "Fortran"}, {".frm", "Visual Basic"}, {".fs", "F#"}, {".fsi", "F#"},
    {".fsx", "F#"}, {".go", "Go"}, {".gradle", "Groovy"}, {".groovy", "Groovy"}, {".h", "C"},
    {".hpp", "C++"}, {".hs", "Haskell"}, {".hs-boot", "Haskell"}, {".hsc", "Haskell"},
    {".htm", "HTML"}, {".html", "HTML"}, {".inc", "Delphi"}, {".ini", "INI"},
    {".java", "Java"}, {".jl", "Julia"}, {".js", "JavaScript"}, {".json", "JSON"},
    {".jsx", "JavaScript"}, {".kt", "Kotlin"}, {".less", "CSS"}, {".lhs", "Haskell"},
    {".lua", "Lua"}, {".m", "Objective-C"}, {".make", "Makefile"}, {".makefile", "Makefile"},
    {".mjs", "TypeScript"}, {".mk", "Makefile"}, {".ml", "OCaml"}, {".mli", "OCaml"},
    {".mlx", "MATLAB"}, {".pas", "Delphi"}, {".pck", "SQL"}, {".php", "PHP"}, {".pkb", "SQL"},
    {".pks", "SQL"}, {".pl", "Perl"}, {".pls", "SQL"}, {".plsql", "SQL"},
    {".proto", "Protocol Buffers"}, {".ps1", "PowerShell"}, {".psd1", "PowerShell"},
    {".psm1", "PowerShell"}, {".py", "Python"}, {".r", "R"}, {".rb", "Ruby"}, {".rs", "Rust"},
    {".sass", "CSS"}, {".sbt", "Scala"}, {".sc", "Scala"}, {".scala", "Scala"},
    {".sh", "Shell"}, {".sol", "Solidity"}, {".sql", "SQL"}, {".sv", "Verilog"},
    {".svelte", "TypeScript"}, {".svh", "Verilog"}, {".swift", "Swift"}, {".tcl", "Tcl"},
    {".tk", "Tcl"}, {".tm", "Tcl"}, {".toml", "TOML"}, {".ts", "TypeScript"},
    {".tsx", "TypeScript"}, {".v", "V"}, {".vb", "Visual Basic"},
    {".vbhtml", "Visual Basic"}, {".vbs", "Visual Basic"}, {".vh", "Verilog"},
    {".vhd", "VHDL"}, {".vhdl", "VHDL"}, {".vht", "VHDL"}, {".vp", "V"}, {".vsh", "V"},
    {".vth", "VHDL"}, {".vue", "JavaScript"}, {".vv", "V"}, {".wpy", "JavaScript"},
    {".xml", "XML"}, {".yaml", "YAML"}, {".yml", "YAML"}, {"Dockerfile", "Dockerfile"},
    {"GNUmakefile", "Makefile"}, {"Makefile", "Makefile"}, {"makefile", "Makefile"},
};

TEST(LanguageTable, EveryRegistryKeyIsListed) {
    for (const std::string& key : FileProcessor().print_processors()) {
        EXPECT_NE(languages::language_of_key(key), nullptr) << key;
    }
}

TEST(LanguageTable, EveryRegistryKeyKeepsItsReportName) {
    for (const auto& [key, name] : registry_names) {
        EXPECT_EQ(exhibit::language_name(key), name) << key;
        const std::string file_name = key.starts_with('.') ? "file" + std::string(key)
                                                          : std::string(key);
        EXPECT_EQ(language_name(file_name), name) << file_name;
    }
}

TEST(LanguageTable, AKeyOutsideTheTableNamesItself) {
    EXPECT_EQ(exhibit::language_name(".unknown"), ".unknown");
    EXPECT_EQ(language_name("notes.unknown"), ".unknown");
    EXPECT_EQ(language_name("LICENSE"), "LICENSE");
}

bool is_packed(const auto& list) {
    const auto first_empty = std::ranges::find_if(list, [](const auto& e) { return e.empty(); });
    return std::all_of(first_empty, list.end(), [](const auto& e) { return e.empty(); });
}

TEST(LanguageTable, EveryNameAndExtensionFindsItsOwnEntry) {
    for (const languages::Language& language : languages()) {
        for (const std::string_view extension : language.extensions) {
            if (extension.empty()) break;
            EXPECT_EQ(languages::find_language("file" + std::string(extension)), &language) << extension;
        }
        for (const std::string_view name : language.file_names) {
            if (name.empty()) break;
            EXPECT_EQ(languages::find_language(name), &language) << name;
        }
    }
}

TEST(LanguageTable, EntriesAreWellFormed) {
    for (const languages::Language& language : languages()) {
        SCOPED_TRACE(language.name);
        EXPECT_FALSE(language.name.empty());
        EXPECT_FALSE(language.extensions.front().empty() && language.file_names.front().empty());
        EXPECT_TRUE(is_packed(language.extensions));
        EXPECT_TRUE(is_packed(language.file_names));
        EXPECT_TRUE(is_packed(language.line_comments));
        for (const std::string_view extension : language.extensions) {
            EXPECT_TRUE(extension.empty() || extension.starts_with('.')) << extension;
        }
        for (const std::string_view name : language.file_names) {
            EXPECT_FALSE(name.starts_with('.')) << name;
            EXPECT_EQ(name.find('/'), std::string_view::npos) << name;
        }
        bool seen_empty = false;
        for (const languages::BlockComment& block : language.block_comments) {
            EXPECT_EQ(block.open.empty(), block.close.empty()) << block.open;
            EXPECT_FALSE(seen_empty && !block.open.empty()) << block.open;
            seen_empty = seen_empty || block.open.empty();
        }
    }
}

TEST(LanguageTable, EveryNameAndExtensionIsListedOnce) {
    std::map<std::string_view, int> listed;
    for (const languages::Language& language : languages()) {
        for (const std::string_view key : language.extensions) listed[key] += key.empty() ? 0 : 1;
        for (const std::string_view key : language.file_names) listed[key] += key.empty() ? 0 : 1;
    }
    for (const auto& [key, count] : listed) EXPECT_LE(count, 1) << key;
}

TEST(LanguageTable, StringFormsAreWellFormed) {
    for (const languages::Language& language : languages()) {
        SCOPED_TRACE(language.name);
        EXPECT_LE(language.strings.size(), 8u);
        for (const StringForm& form : language.strings) {
            EXPECT_FALSE(form.open.empty());
            EXPECT_EQ(form.close.empty(), form.delimiter == Delimiter::to_line_end) << form.open;
            EXPECT_FALSE(form.delimiter == Delimiter::character && form.multi_line) << form.open;
            EXPECT_TRUE(is_packed(form.prefixes)) << form.open;
        }
        EXPECT_TRUE(language.heredoc.open.empty() || language.heredoc.open.starts_with("<<"));
    }
}

struct KeyRole {
    std::string_view key;
    Role role;
};

// The general-purpose languages and single-file components are program logic, style sheets
// styles, build files, configuration and scripts that run builds build and configuration.
constexpr KeyRole key_roles[] = {
    {".java", Role::program_logic}, {".kt", Role::program_logic}, {".py", Role::program_logic},
    {".go", Role::program_logic}, {".c", Role::program_logic}, {".h", Role::program_logic},
    {".cpp", Role::program_logic}, {".cs", Role::program_logic}, {".js", Role::program_logic},
    {".ts", Role::program_logic}, {".vue", Role::program_logic},
    {".svelte", Role::program_logic}, {".php", Role::program_logic},
    {".rb", Role::program_logic}, {".rs", Role::program_logic}, {".swift", Role::program_logic},
    {".m", Role::program_logic}, {".mm", Role::program_logic}, {".dart", Role::program_logic},
    {".ets", Role::program_logic}, {".lua", Role::program_logic},
    {".scala", Role::program_logic}, {".ino", Role::program_logic}, {".d", Role::program_logic},
    {".html", Role::markup}, {".wxml", Role::markup}, {".jsp", Role::markup},
    {".xml", Role::markup}, {".xaml", Role::markup}, {".erb", Role::markup},
    {".twig", Role::markup}, {".j2", Role::markup}, {".pug", Role::markup},
    {".haml", Role::markup}, {".cshtml", Role::markup},
    {".css", Role::styles}, {".less", Role::styles}, {".scss", Role::styles},
    {".sass", Role::styles}, {".wxss", Role::styles},
    {"pom.xml", Role::build_config}, {"build.xml", Role::build_config},
    {".yaml", Role::build_config}, {".yml", Role::build_config}, {".json", Role::build_config},
    {".toml", Role::build_config}, {".ini", Role::build_config},
    {".gradle", Role::build_config}, {".gradle.kts", Role::build_config},
    {"CMakeLists.txt", Role::build_config}, {".cmake", Role::build_config},
    {"Makefile", Role::build_config}, {"Dockerfile", Role::build_config},
    {".sh", Role::build_config}, {".bat", Role::build_config}, {".cmd", Role::build_config},
    {"meson.build", Role::build_config}, {"BUILD", Role::build_config},
    {".bzl", Role::build_config}, {".sbt", Role::build_config},
    {"Jenkinsfile", Role::build_config},
    {".sql", Role::data}, {".proto", Role::data}, {".graphql", Role::data},
    {".thrift", Role::data}, {".fbs", Role::data},
};

TEST(LanguageTable, EachFileKindHasItsRole) {
    for (const auto& [key, role] : key_roles) {
        const languages::Language* language = language_of_key(key);
        ASSERT_NE(language, nullptr) << key;
        EXPECT_EQ(role_name(language->role), role_name(role)) << key;
    }
}

TEST(LanguageTable, EveryRoleHasItsReportName) {
    const std::pair<Role, std::string_view> names[] = {
        {Role::program_logic, "program logic"}, {Role::markup, "markup and templates"},
        {Role::styles, "styles"}, {Role::build_config, "build and configuration"},
        {Role::data, "data"}};
    for (const auto& [role, name] : names) EXPECT_EQ(role_name(role), name);
    for (const languages::Language& language : languages()) {
        EXPECT_FALSE(role_name(language.role).empty()) << language.name;
    }
}

// Where a language's block comments nest, and where they do not.
TEST(LanguageTable, BlocksNestWhereTheLanguageNestsThem) {
    const std::pair<std::string_view, bool> cases[] = {
        {".rs", true}, {".swift", true}, {".kt", true}, {".scala", true}, {".hs", true},
        {".d", true}, {".ml", true}, {".fs", true}, {".dart", true}, {".odin", true},
        {".elm", true}, {".jl", true}, {".nim", true}, {".lisp", true},
        {".c", false}, {".cpp", false}, {".java", false}, {".cs", false}, {".go", false},
        {".js", false}, {".php", false}, {".sql", false}};
    for (const auto& [key, nests] : cases) {
        const languages::Language* language = language_of_key(key);
        ASSERT_NE(language, nullptr) << key;
        EXPECT_EQ(language->block_comments.front().nests, nests) << key;
    }
}

struct LookupCase {
    std::string_view file_name;
    std::string_view language;  // empty: no language
};

class FindLanguageTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(FindLanguageTest, FindsTheLanguage) {
    const LookupCase& c = GetParam();
    const languages::Language* language = languages::find_language(c.file_name);
    EXPECT_EQ(language == nullptr ? std::string_view() : language->name, c.language);
}

INSTANTIATE_TEST_SUITE_P(
    WholeNames, FindLanguageTest,
    ::testing::Values(LookupCase{"Makefile", "Makefile"}, LookupCase{"GNUmakefile", "Makefile"},
                      LookupCase{"makefile", "Makefile"}, LookupCase{"Dockerfile", "Dockerfile"},
                      LookupCase{"CMakeLists.txt", "CMake"},
                      LookupCase{"src/app/CMakeLists.txt", "CMake"},
                      LookupCase{"Rakefile", "Ruby"}, LookupCase{"Jenkinsfile", "Groovy"},
                      LookupCase{"notes.txt", ""}, LookupCase{"MAKEFILE", ""},
                      LookupCase{".py", "Python"}));

INSTANTIATE_TEST_SUITE_P(
    Extensions, FindLanguageTest,
    ::testing::Values(LookupCase{"build.gradle.kts", "Kotlin"},
                      LookupCase{"build.gradle", "Groovy"}, LookupCase{"main.kts", "Kotlin"},
                      LookupCase{"Foo.hs-boot", "Haskell"}, LookupCase{"a.test.js", "JavaScript"},
                      LookupCase{"archive.tar.gz", ""}, LookupCase{"..c", ""},
                      LookupCase{".bashrc", ""}, LookupCase{"name.", ""},
                      LookupCase{"x.R", "R"}, LookupCase{"X.PY", ""},
                      LookupCase{"dir.d/main.c", "C"}));

INSTANTIATE_TEST_SUITE_P(
    BeyondTheRegistry, FindLanguageTest,
    ::testing::Values(
        LookupCase{"a.cc", "C++"}, LookupCase{"a.cxx", "C++"}, LookupCase{"a.hh", "C++"},
        LookupCase{"a.hxx", "C++"}, LookupCase{"a.mm", "Objective-C++"},
        LookupCase{"a.scss", "CSS"}, LookupCase{"a.kts", "Kotlin"}, LookupCase{"a.jsp", "JSP"},
        LookupCase{"a.bat", "Batch"}, LookupCase{"a.cmd", "Batch"},
        LookupCase{"a.cmake", "CMake"}, LookupCase{"a.wxml", "WXML"},
        LookupCase{"a.wxss", "WXSS"}, LookupCase{"a.bash", "Shell"}, LookupCase{"a.zsh", "Shell"},
        LookupCase{"a.pm", "Perl"}, LookupCase{"a.cshtml", "C#"}, LookupCase{"a.razor", "C#"},
        LookupCase{"a.ets", "ArkTS"}, LookupCase{"a.asm", "Assembly"},
        LookupCase{"a.qml", "QML"}, LookupCase{"a.erl", "Erlang"},
        LookupCase{"a.clj", "Clojure"}, LookupCase{"a.F90", "Fortran"}));

INSTANTIATE_TEST_SUITE_P(
    AddedForTheExhibit, FindLanguageTest,
    ::testing::Values(
        LookupCase{"sketch.ino", "C++"}, LookupCase{"app.d", "D"}, LookupCase{"a.di", "D"},
        LookupCase{"fast.pyx", "Cython"}, LookupCase{"fast.pxd", "Cython"},
        LookupCase{"meson.build", "Meson"}, LookupCase{"meson_options.txt", "Meson"},
        LookupCase{"BUILD", "Starlark"}, LookupCase{"pkg/BUILD.bazel", "Starlark"},
        LookupCase{"WORKSPACE", "Starlark"}, LookupCase{"defs.bzl", "Starlark"},
        LookupCase{"a.star", "Starlark"}, LookupCase{"show.html.erb", "ERB"},
        LookupCase{"a.twig", "Twig"}, LookupCase{"a.pug", "Pug"}, LookupCase{"a.haml", "Haml"},
        LookupCase{"nginx.conf.j2", "Jinja"}, LookupCase{"a.jinja", "Jinja"},
        LookupCase{"a.jinja2", "Jinja"}, LookupCase{"a.thrift", "Thrift"},
        LookupCase{"a.fbs", "FlatBuffers"}, LookupCase{"a.proto", "Protocol Buffers"},
        LookupCase{"a.gleam", "Gleam"}, LookupCase{"a.odin", "Odin"}, LookupCase{"a.nim", "Nim"},
        LookupCase{"Main.elm", "Elm"}, LookupCase{"a.zig", "Zig"}, LookupCase{"pom.xml", "XML"},
        LookupCase{"build", ""}));

}  // namespace
}  // namespace velloran::languages
