#include "languages/language_table.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace velloran::languages {
namespace {

constexpr BlockComment c_block{"/*", "*/"};
constexpr BlockComment nested_c_block{"/*", "*/", true};
constexpr BlockComment html_block{"<!--", "-->"};
constexpr BlockComment razor_block{"@*", "*@"};
constexpr BlockComment server_page_block{"<%--", "--%>"};
constexpr BlockComment ml_block{"(*", "*)", true};
constexpr BlockComment haskell_block{"{-", "-}", true};
constexpr BlockComment lisp_block{"#|", "|#", true};
constexpr BlockComment cmake_bracket{"#[[", "]]"};
constexpr BlockComment cmake_bracket_level_1{"#[=[", "]=]"};
constexpr BlockComment lua_block{"--[[", "]]"};
constexpr BlockComment lua_block_level_1{"--[=[", "]=]"};
constexpr BlockComment lua_block_level_2{"--[==[", "]==]"};
constexpr std::string_view both_quotes = "\"'";
constexpr std::string_view script_quotes = "\"'`";

// The languages, alphabetically by name. A language appears more than once where its file
// kinds differ in comment syntax (Fortran's fixed and free forms) or where the report names
// a file kind after the language it carries (`.vue` and `.wpy` are JavaScript, `.less` and
// `.sass` CSS, `.mjs`, `.cjs`, `.svelte` and `.astro` TypeScript).
constexpr Language table[] = {
    {.name = "Ada", .extensions = {".adb", ".ads"}, .line_comments = {"--"}, .quotes = "\"",
     .backslash_escapes = false},
    {.name = "ArkTS", .extensions = {".ets"}, .line_comments = {"//"},
     .block_comments = {c_block}, .quotes = script_quotes},
    {.name = "ASP.NET", .extensions = {".aspx", ".ascx", ".asax", ".master"},
     .block_comments = {server_page_block, html_block}},
    // `;` is NASM's and MASM's comment; GNU assemblers accept `//` and `/* */` as well.
    {.name = "Assembly", .extensions = {".asm", ".nasm", ".s", ".S"}, .line_comments = {";", "//"},
     .block_comments = {c_block}},
    {.name = "AWK", .extensions = {".awk"}, .line_comments = {"#"}},
    {.name = "Batch", .extensions = {".bat", ".cmd"}, .line_comments = {"::"},
     .rule = CommentRule::rem_statement},
    {.name = "C", .extensions = {".c", ".h"}, .line_comments = {"//"}, .block_comments = {c_block},
     .quotes = both_quotes},
    {.name = "C#", .extensions = {".cs", ".csx"}, .line_comments = {"//"},
     .block_comments = {c_block}, .quotes = both_quotes},
    // Razor pages: markup with C# in it.
    {.name = "C#", .extensions = {".cshtml", ".razor"}, .line_comments = {"//"},
     .block_comments = {razor_block, html_block, c_block}, .quotes = both_quotes},
    {.name = "C++",
     .extensions = {".cpp", ".hpp", ".cc", ".cxx", ".c++", ".hh", ".hxx", ".h++", ".ipp", ".tpp",
                    ".inl", ".cppm", ".ixx"},
     .line_comments = {"//"}, .block_comments = {c_block}, .quotes = both_quotes},
    {.name = "Clojure", .extensions = {".clj", ".cljs", ".cljc"}, .line_comments = {";"}},
    {.name = "CMake", .extensions = {".cmake"}, .file_names = {"CMakeLists.txt"},
     .line_comments = {"#"}, .block_comments = {cmake_bracket, cmake_bracket_level_1},
     .quotes = "\""},
    // `*>` is the comment of free-form source; fixed form marks whole lines in column 7.
    {.name = "COBOL", .extensions = {".cob", ".cbl", ".cobol", ".cpy", ".COB", ".CBL", ".CPY"},
     .line_comments = {"*>"}, .rule = CommentRule::cobol_indicator},
    {.name = "Crystal", .extensions = {".cr"}, .line_comments = {"#"}},
    {.name = "CSS", .extensions = {".css"}, .block_comments = {c_block}, .quotes = both_quotes},
    {.name = "CSS", .extensions = {".less", ".sass", ".scss"}, .line_comments = {"//"},
     .block_comments = {c_block}, .quotes = both_quotes},
    {.name = "CUDA", .extensions = {".cu", ".cuh"}, .line_comments = {"//"},
     .block_comments = {c_block}, .quotes = both_quotes},
    {.name = "Dart", .extensions = {".dart"}, .line_comments = {"//"},
     .block_comments = {nested_c_block}, .quotes = both_quotes},
    {.name = "Delphi", .extensions = {".dpr", ".dpk", ".pas", ".inc", ".lpr"},
     .line_comments = {"//"},
     .block_comments = {BlockComment{"{", "}"}, BlockComment{"(*", "*)"}}, .quotes = "'",
     .backslash_escapes = false, .rule = CommentRule::pascal_directives},
    {.name = "Dockerfile", .extensions = {".dockerfile"},
     .file_names = {"Dockerfile", "Containerfile"}, .line_comments = {"#"}},
    {.name = "Elixir", .extensions = {".ex", ".exs"}, .line_comments = {"#"}},
    {.name = "Elm", .extensions = {".elm"}, .line_comments = {"--"},
     .block_comments = {haskell_block}, .quotes = "\""},
    {.name = "Erlang", .extensions = {".erl", ".hrl"}, .line_comments = {"%"}},
    {.name = "F#", .extensions = {".fs", ".fsi", ".fsx"}, .line_comments = {"//"},
     .block_comments = {ml_block}, .quotes = "\""},
    {.name = "Fortran", .extensions = {".f", ".for", ".F", ".FOR", ".f77", ".F77", ".ftn"},
     .line_comments = {"!"}, .rule = CommentRule::fortran_fixed_form},
    {.name = "Fortran",
     .extensions = {".f90", ".f95", ".f03", ".f08", ".f18", ".F90", ".F95", ".F03", ".F08"},
     .line_comments = {"!"}},
    {.name = "GLSL", .extensions = {".glsl", ".vert", ".frag", ".comp", ".geom"},
     .line_comments = {"//"}, .block_comments = {c_block}},
    {.name = "Go", .extensions = {".go"}, .line_comments = {"//"}, .block_comments = {c_block},
     .quotes = script_quotes},
    {.name = "GraphQL", .extensions = {".graphql", ".gql"}, .line_comments = {"#"}},
    {.name = "Groovy", .extensions = {".groovy", ".gradle", ".gvy"},
     .file_names = {"Jenkinsfile"}, .line_comments = {"//"}, .block_comments = {c_block},
     .quotes = both_quotes},
    {.name = "Haskell", .extensions = {".hs", ".hsc", ".hs-boot"}, .line_comments = {"--"},
     .block_comments = {haskell_block}, .quotes = "\""},
    {.name = "Haskell", .extensions = {".lhs"}, .line_comments = {"--"},
     .block_comments = {haskell_block}, .quotes = "\"", .rule = CommentRule::literate_haskell},
    {.name = "HCL", .extensions = {".tf", ".hcl"}, .line_comments = {"#", "//"},
     .block_comments = {c_block}, .quotes = "\""},
    {.name = "HLSL", .extensions = {".hlsl"}, .line_comments = {"//"},
     .block_comments = {c_block}},
    {.name = "HTML", .extensions = {".html", ".htm", ".xhtml"}, .block_comments = {html_block}},
    {.name = "INI", .extensions = {".ini"}, .line_comments = {";", "#"}},
    {.name = "Java", .extensions = {".java"}, .line_comments = {"//"},
     .block_comments = {c_block}, .quotes = both_quotes},
    {.name = "JavaScript", .extensions = {".js", ".jsx", ".es6"}, .line_comments = {"//"},
     .block_comments = {c_block}, .quotes = script_quotes},
    // Single-file components: a template, a script and a style in one file.
    {.name = "JavaScript", .extensions = {".vue", ".wpy"}, .line_comments = {"//"},
     .block_comments = {html_block, c_block}, .quotes = script_quotes},
    {.name = "JSON", .extensions = {".json"}},
    {.name = "JSP", .extensions = {".jsp", ".jspf"}, .line_comments = {"//"},
     .block_comments = {server_page_block, html_block, c_block}, .quotes = both_quotes},
    {.name = "Julia", .extensions = {".jl"}, .line_comments = {"#"},
     .block_comments = {BlockComment{"#=", "=#", true}}, .quotes = "\""},
    {.name = "Kotlin", .extensions = {".kt", ".kts", ".gradle.kts"}, .line_comments = {"//"},
     .block_comments = {nested_c_block}, .quotes = both_quotes},
    {.name = "Lisp", .extensions = {".lisp", ".lsp", ".el", ".scm", ".ss", ".rkt"},
     .line_comments = {";"}, .block_comments = {lisp_block}, .quotes = "\""},
    {.name = "Lua", .extensions = {".lua"}, .line_comments = {"--"},
     .block_comments = {lua_block, lua_block_level_1, lua_block_level_2}, .quotes = both_quotes},
    {.name = "Makefile", .extensions = {".mk", ".make", ".makefile"},
     .file_names = {"GNUmakefile", "makefile", "Makefile"}, .line_comments = {"#"}},
    // `.m` is Objective-C's: the registry gives it to the later processor.
    {.name = "MATLAB", .extensions = {".mlx"}, .line_comments = {"%"},
     .block_comments = {BlockComment{"%{", "%}"}}, .rule = CommentRule::blocks_at_line_start},
    {.name = "Nim", .extensions = {".nim", ".nims"}, .line_comments = {"#"},
     .block_comments = {BlockComment{"#[", "]#", true}}, .quotes = "\""},
    {.name = "Objective-C", .extensions = {".m"}, .line_comments = {"//"},
     .block_comments = {c_block}, .quotes = both_quotes},
    {.name = "Objective-C++", .extensions = {".mm"}, .line_comments = {"//"},
     .block_comments = {c_block}, .quotes = both_quotes},
    {.name = "OCaml", .extensions = {".ml", ".mli"}, .block_comments = {ml_block}, .quotes = "\""},
    {.name = "Perl", .extensions = {".pl", ".pm"}, .line_comments = {"#"},
     .block_comments = {BlockComment{"=pod", "=cut"}, BlockComment{"=head", "=cut"},
                        BlockComment{"=over", "=cut"}, BlockComment{"=item", "=cut"},
                        BlockComment{"=begin", "=cut"}, BlockComment{"=for", "=cut"},
                        BlockComment{"=encoding", "=cut"}},
     .rule = CommentRule::blocks_at_line_start},
    // `#` starts a comment too, but `#[` an attribute: lines of `#` comments stay as code
    // rather than attributes being taken for comments.
    {.name = "PHP", .extensions = {".php", ".phtml"}, .line_comments = {"//"},
     .block_comments = {c_block, html_block}, .quotes = both_quotes},
    {.name = "PowerShell", .extensions = {".ps1", ".psm1", ".psd1"}, .line_comments = {"#"},
     .block_comments = {BlockComment{"<#", "#>"}}, .quotes = both_quotes,
     .backslash_escapes = false},
    {.name = "Protocol Buffers", .extensions = {".proto"}, .line_comments = {"//"},
     .block_comments = {c_block}, .quotes = both_quotes},
    // Docstrings are string literals, so they are code here.
    {.name = "Python", .extensions = {".py", ".pyw", ".pyi"}, .line_comments = {"#"}},
    {.name = "QML", .extensions = {".qml"}, .line_comments = {"//"}, .block_comments = {c_block},
     .quotes = both_quotes},
    {.name = "R", .extensions = {".r", ".R"}, .line_comments = {"#"}},
    {.name = "Ruby", .extensions = {".rb", ".rake", ".gemspec"},
     .file_names = {"Rakefile", "Gemfile"}, .line_comments = {"#"},
     .block_comments = {BlockComment{"=begin", "=end"}}, .rule = CommentRule::blocks_at_line_start},
    {.name = "Rust", .extensions = {".rs"}, .line_comments = {"//"},
     .block_comments = {nested_c_block}, .quotes = "\""},
    {.name = "Scala", .extensions = {".scala", ".sc", ".sbt"}, .line_comments = {"//"},
     .block_comments = {nested_c_block}, .quotes = both_quotes},
    {.name = "Shell", .extensions = {".sh", ".bash", ".zsh", ".ksh", ".fish"},
     .line_comments = {"#"}},
    {.name = "Solidity", .extensions = {".sol"}, .line_comments = {"//"},
     .block_comments = {c_block}, .quotes = both_quotes},
    {.name = "SQL", .extensions = {".sql", ".pls", ".plsql", ".pks", ".pkb", ".pck"},
     .line_comments = {"--"}, .block_comments = {c_block}, .quotes = both_quotes,
     .backslash_escapes = false},
    {.name = "Swift", .extensions = {".swift"}, .line_comments = {"//"},
     .block_comments = {nested_c_block}, .quotes = "\""},
    {.name = "Tcl", .extensions = {".tcl", ".tk", ".tm"}, .line_comments = {"#"}},
    {.name = "TOML", .extensions = {".toml"}, .line_comments = {"#"}},
    {.name = "TypeScript", .extensions = {".ts", ".tsx", ".mts", ".cts", ".mjs", ".cjs"},
     .line_comments = {"//"}, .block_comments = {c_block}, .quotes = script_quotes},
    {.name = "TypeScript", .extensions = {".svelte", ".astro"}, .line_comments = {"//"},
     .block_comments = {html_block, c_block}, .quotes = script_quotes},
    {.name = "V", .extensions = {".v", ".vv", ".vsh", ".vp"}, .line_comments = {"//"},
     .block_comments = {c_block}, .quotes = script_quotes},
    // `.v` is V's: the registry gives it to the later processor.
    {.name = "Verilog", .extensions = {".sv", ".vh", ".svh"}, .line_comments = {"//"},
     .block_comments = {c_block}, .quotes = "\""},
    {.name = "VHDL", .extensions = {".vhd", ".vhdl", ".vht", ".vth"}, .line_comments = {"--"},
     .block_comments = {c_block}, .quotes = "\"", .backslash_escapes = false},
    {.name = "Visual Basic", .extensions = {".vb", ".vbs", ".bas", ".cls", ".frm"},
     .line_comments = {"'"}, .rule = CommentRule::rem_statement},
    {.name = "Visual Basic", .extensions = {".vbhtml"}, .line_comments = {"'"},
     .block_comments = {razor_block, html_block}},
    {.name = "WXML", .extensions = {".wxml"}, .block_comments = {html_block}},
    {.name = "WXS", .extensions = {".wxs"}, .line_comments = {"//"}, .block_comments = {c_block},
     .quotes = both_quotes},
    {.name = "WXSS", .extensions = {".wxss"}, .block_comments = {c_block}, .quotes = both_quotes},
    {.name = "XML", .extensions = {".xml", ".xsd", ".xsl", ".xslt", ".xaml"},
     .block_comments = {html_block}},
    {.name = "YAML", .extensions = {".yaml", ".yml"}, .line_comments = {"#"}},
    {.name = "Zig", .extensions = {".zig"}, .line_comments = {"//"}, .quotes = both_quotes},
};

using Key = std::pair<std::string_view, const Language*>;

// The loops bind keys by reference: GCC 12 rejects copying them out of the table in a
// constant expression.
constexpr std::size_t key_count() {
    std::size_t count = 0;
    for (const Language& language : table) {
        for (const std::string_view& key : language.extensions) count += key.empty() ? 0 : 1;
        for (const std::string_view& key : language.file_names) count += key.empty() ? 0 : 1;
    }
    return count;
}

// Every extension and file name of the table with its language, sorted by key.
constexpr auto keys = [] {
    std::array<Key, key_count()> sorted{};
    std::size_t next = 0;
    for (const Language& language : table) {
        for (const std::string_view& key : language.extensions) {
            if (!key.empty()) sorted[next++] = {key, &language};
        }
        for (const std::string_view& key : language.file_names) {
            if (!key.empty()) sorted[next++] = {key, &language};
        }
    }
    std::ranges::sort(sorted, {}, &Key::first);
    return sorted;
}();

static_assert(std::ranges::adjacent_find(keys, {}, &Key::first) == keys.end(),
              "every file name and extension belongs to one language");

}  // namespace

std::span<const Language> languages() noexcept { return table; }

const Language* language_of_key(std::string_view key) noexcept {
    const auto found = std::ranges::lower_bound(keys, key, {}, &Key::first);
    return found == keys.end() || found->first != key ? nullptr : found->second;
}

}  // namespace velloran::languages
