/*
 * Sorts folders and files that are not part of the program itself into kinds of exclusion, by
 * their names and places alone; nothing is read from disk. not_program_folder and not_program_file
 * run through their tests in order and return the first kind that fits, or none. Three further
 * tests recognise test folders, numbered test scripts and paths below translation folders. The
 * lists of whole names are compared with case, while the prefixes and library names ignore it.
 */
#include "selection/not_program_paths.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "text/ascii_case.hpp"

namespace velloran::selection {
namespace {

using Kind = ExclusionRule::Kind;

template <std::size_t size>
bool is_one_of(std::string_view name, const std::array<std::string_view, size>& names) {
    return std::ranges::find(names, name) != names.end();
}

// Matched at any depth, unlike the documentation folders below, which count only at the top.
constexpr std::array<std::string_view, 2> ci_folders{".github", ".circleci"};
// Templates that a scaffolding tool copies into the program: plop's.
constexpr std::array<std::string_view, 1> scaffolding_folders{"plop-templates"};
constexpr std::array<std::string_view, 3> documentation_folders{"doc", "docs", "document"};
constexpr std::array<std::string_view, 2> mock_folders{"mock", "mocks"};
// vendor, third_party and their kin are dependency folders wherever they are.
constexpr std::array<std::string_view, 5> library_folders{"lib", "libs", "plugins", "vendors",
                                                          "third-party"};
// These folders are not excluded for their own names: they only decide whether a library folder
// below them counts as one.
constexpr std::array<std::string_view, 6> web_asset_folders{"static", "assets", "public",
                                                            "resources", "www", "wwwroot"};
constexpr std::array<std::string_view, 7> more_test_folders{
    "e2e", "cypress", "testing", "benchmark", "benchmarks", "macrobenchmark", "microbenchmark"};
constexpr std::array<std::string_view, 5> translation_folders{"language", "lang", "locale",
                                                              "locales", "i18n"};

constexpr std::array<std::string_view, 13> tool_configuration_files{
    ".travis.yml",     ".gitlab-ci.yml",  "codecov.yml",       ".codecov.yml",
    ".editorconfig",   ".golangci.yml",   ".golangci.yaml",    "renovate.json",
    "renovate.json5",  ".renovaterc",     ".renovaterc.json",  "dependabot.yml",
    "dependabot.yaml"};
// Prefixes cover the variants of a name, such as ".eslintrc.json". The dot in "plopfile." keeps a
// name like "plopfiles.js" out.
constexpr std::array<std::string_view, 5> tool_configuration_prefixes{
    ".eslintrc", ".prettierrc", ".stylelintrc", ".babelrc", "plopfile."};
constexpr std::array<std::string_view, 5> build_tool_config_suffixes{
    ".config.js", ".config.ts", ".config.mjs", ".config.cjs", ".config.mts"};

// Libraries whose files keep the library's name, often with a version: jquery-3.6.0.js,
// jquery.ztree.core.js, echarts.common.js, layui.all.js.
constexpr std::array<std::string_view, 9> library_names{
    "jquery", "echarts", "layui", "highcharts", "summernote", "vue.global", "element-ui",
    "font-awesome", "fontawesome"};

bool starts_with_any(std::string_view name, std::span<const std::string_view> prefixes) {
    return std::ranges::any_of(prefixes, [&](std::string_view prefix) {
        return text::starts_with_ignoring_case(name, prefix);
    });
}

bool is_script_or_style(std::string_view name) {
    return text::ends_with_ignoring_case(name, ".js") || text::ends_with_ignoring_case(name, ".css");
}

// The library's name, then the end of the stem, a dot or a dash: jquery.js, jquery-3.6.0.js,
// but not jqueryHelpers.js.
bool names_library(std::string_view name, std::string_view library) {
    if (!text::starts_with_ignoring_case(name, library)) return false;
    // The '\0' stands in when the name ends with the library's name, so nothing is read past the
    // end; such a name is then refused.
    const char next = name.size() > library.size() ? name[library.size()] : '\0';
    return next == '.' || next == '-';
}

// Bootstrap's own files carry a version or a part (bootstrap-3.3.7.js, bootstrap.bundle.js,
// bootstrap-table.js, bootstrap.min.css); a plain bootstrap.js is often an app's own start.
bool is_bootstrap_file(std::string_view name) {
    if (!names_library(name, "bootstrap")) return false;
    const auto is = [&](std::string_view other) {
        // Equal length and a matching prefix together make this equality without regard to case.
        return name.size() == other.size() && text::starts_with_ignoring_case(name, other);
    };
    // "bootstrap.css" passes, as only the plain script is held back.
    return !is("bootstrap.js");
}

bool is_library_file(std::string_view name) {
    // Comes first so that other files bearing a library's name, such as "jquery.md", are not taken
    // for the library.
    if (!is_script_or_style(name)) return false;
    if (is_bootstrap_file(name)) return true;
    return std::ranges::any_of(library_names,
                               [&](std::string_view library) { return names_library(name, library); });
}

bool is_tool_configuration_file(std::string_view name) {
    if (is_one_of(name, tool_configuration_files)) return true;
    if (starts_with_any(name, tool_configuration_prefixes)) return true;
    return std::ranges::any_of(build_tool_config_suffixes, [&](std::string_view suffix) {
        // The name must be longer than the suffix: "vite.config.ts" counts, a bare ".config.ts"
        // does not.
        return name.size() > suffix.size() && name.ends_with(suffix);
    });
}

// Each folder of `relative` in turn, from the top.
template <typename Each>
bool any_folder(std::string_view relative, Each&& each) {
    while (true) {
        const std::size_t slash = relative.find('/');
        // What follows the last '/' is never passed to `each`: for "static/lib/a.js" it sees
        // "static" and "lib", and for a path without '/' nothing.
        if (slash == std::string_view::npos) return false;
        if (each(relative.substr(0, slash))) return true;
        relative.remove_prefix(slash + 1);
    }
}

bool lies_in_web_assets(std::string_view relative) {
    return any_folder(relative,
                      [](std::string_view folder) { return is_one_of(folder, web_asset_folders); });
}

}  // namespace

std::optional<ExclusionRule::Kind> not_program_folder(std::string_view relative,
                                                      std::string_view name) {
    if (is_one_of(name, ci_folders) || is_one_of(name, scaffolding_folders)) {
        return Kind::tool_configuration;
    }
    // `relative` equals `name` only for a folder at the top: "docs" is documentation, while
    // "src/docs" goes on to the later tests.
    if (relative == name && is_one_of(name, documentation_folders)) return Kind::documentation;
    if (is_one_of(name, mock_folders)) return Kind::mock_data;
    // "-generated" has 10 characters, so a folder of just that name is not taken, but
    // "api-generated" is.
    if (name.starts_with("dist-") || (name.size() > 10 && name.ends_with("-generated"))) {
        return Kind::generated;
    }
    // The folder itself is not among those searched, only the ones above it: "static/lib" is a
    // library folder, a "lib" at the top is not.
    if (is_one_of(name, library_folders) && lies_in_web_assets(relative)) return Kind::library;
    return std::nullopt;
}

std::optional<ExclusionRule::Kind> not_program_file(std::string_view name) {
    // Tested before the library names, so "jquery.config.js" is tool configuration rather than a
    // library.
    if (is_tool_configuration_file(name)) return Kind::tool_configuration;
    // The suffix is 24 characters long, so something must stand before it.
    if (name.size() > 24 && name.ends_with(".postman_collection.json")) return Kind::documentation;
    if (is_library_file(name)) return Kind::library;
    return std::nullopt;
}

bool is_more_test_folder(std::string_view name) { return is_one_of(name, more_test_folders); }

bool is_numbered_test_script(std::string_view relative, std::string_view name) {
    // The script must lie directly in a folder "t": the first comparison covers one at the top,
    // the second one deeper down. "t/sub/t01.sh" fails both.
    const bool in_t = relative == std::string("t/").append(name) ||
                      relative.ends_with(std::string("/t/").append(name));
    if (!in_t || name.empty()) return false;
    // One leading 't' is skipped before the digit: "t0001-init.sh" is tested at index 1, "0001.sh"
    // at index 0, and "test.sh" fails on its 'e'. A file named just "t" has no index 1 and is
    // refused by the size check.
    const std::size_t digit = name[0] == 't' ? 1 : 0;
    return digit < name.size() && name[digit] >= '0' && name[digit] <= '9';
}

// Any depth counts: "src/locales/de/app.ts" is inside one, but a file that is itself named "lang"
// is not, as its own name is not looked at.
bool is_in_translation_folder(std::string_view relative) {
    return any_folder(relative,
                      [](std::string_view folder) { return is_one_of(folder, translation_folders); });
}

}  // namespace velloran::selection
