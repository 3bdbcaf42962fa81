#include "languages/language_parts.hpp"
#include "languages/language_syntax.hpp"

namespace velloran::languages {
namespace {

using namespace syntax;
constexpr Role build = Role::build_config;

// Build files, configuration, and shell and batch scripts, alphabetically by name. Build
// files written in a general-purpose language are named after it (`.gradle` is Groovy).
constexpr Language table[] = {
    {.name = "Batch", .role = build, .extensions = {".bat", ".cmd"}, .line_comments = {"::"},
     .rule = CommentRule::rem_statement},
    {.name = "CMake", .role = build, .extensions = {".cmake"}, .file_names = {"CMakeLists.txt"},
     .line_comments = {"#"}, .block_comments = {cmake_bracket, cmake_bracket_level_1},
     .strings = cmake_strings},
    {.name = "Dockerfile", .role = build, .extensions = {".dockerfile"},
     .file_names = {"Dockerfile", "Containerfile"}, .line_comments = {"#"},
     .heredoc = shell_heredoc},
    {.name = "Groovy", .role = build, .extensions = {".gradle"}, .file_names = {"Jenkinsfile"},
     .line_comments = {"//"}, .block_comments = {c_block}, .strings = groovy_strings},
    {.name = "HCL", .role = build, .extensions = {".tf", ".hcl"}, .line_comments = {"#", "//"},
     .block_comments = {c_block}, .strings = double_quotes, .heredoc = terraform_heredoc},
    {.name = "INI", .role = build, .extensions = {".ini"}, .line_comments = {";", "#"}},
    {.name = "JSON", .role = build, .extensions = {".json"}},
    {.name = "Kotlin", .role = build, .extensions = {".gradle.kts"}, .line_comments = {"//"},
     .block_comments = {nested_c_block}, .strings = kotlin_strings},
    {.name = "Makefile", .role = build, .extensions = {".mk", ".make", ".makefile"},
     .file_names = {"GNUmakefile", "makefile", "Makefile"}, .line_comments = {"#"}},
    {.name = "Meson", .role = build, .file_names = {"meson.build", "meson_options.txt",
                                                   "meson.options"},
     .line_comments = {"#"}, .strings = meson_strings},
    {.name = "PowerShell", .role = build, .extensions = {".ps1", ".psm1", ".psd1"},
     .line_comments = {"#"}, .block_comments = {BlockComment{"<#", "#>"}},
     .strings = powershell_strings},
    {.name = "Ruby", .role = build, .extensions = {".rake", ".gemspec"},
     .file_names = {"Rakefile", "Gemfile"}, .line_comments = {"#"},
     .block_comments = {BlockComment{"=begin", "=end"}}, .strings = ruby_strings,
     .heredoc = ruby_heredoc, .rule = CommentRule::blocks_at_line_start},
    {.name = "Scala", .role = build, .extensions = {".sbt"}, .line_comments = {"//"},
     .block_comments = {nested_c_block}, .strings = kotlin_strings},
    {.name = "Shell", .role = build, .extensions = {".sh", ".bash", ".zsh", ".ksh", ".fish"},
     .line_comments = {"#"}, .strings = shell_strings, .heredoc = shell_heredoc},
    // Bazel's and Buck's build language, a dialect of Python.
    {.name = "Starlark", .role = build, .extensions = {".bzl", ".star"},
     .file_names = {"BUILD", "BUILD.bazel", "WORKSPACE", "WORKSPACE.bazel", "MODULE.bazel"},
     .line_comments = {"#"}, .strings = python_strings, .rule = CommentRule::docstrings},
    {.name = "TOML", .role = build, .extensions = {".toml"}, .line_comments = {"#"},
     .strings = toml_strings},
    {.name = "XML", .role = build,
     .file_names = {"pom.xml", "build.xml", "AndroidManifest.xml"},
     .block_comments = {html_block}},
    {.name = "YAML", .role = build, .extensions = {".yaml", ".yml"}, .line_comments = {"#"}},
};

}  // namespace

std::span<const Language> build_config_languages() noexcept { return table; }

}  // namespace velloran::languages
