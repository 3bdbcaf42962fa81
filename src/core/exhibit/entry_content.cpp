#include "exhibit/entry_content.hpp"

#include <algorithm>
#include <array>

#include "exhibit/code_text.hpp"
#include "exhibit/declaration_scan.hpp"
#include "exhibit/main_definitions.hpp"
#include "languages/language_table.hpp"
#include "platform/file_name_parts.hpp"

namespace velloran::exhibit {
namespace {

// `@interface AppDelegate : UIResponder <UIApplicationDelegate>`, Swift's
// `class AppDelegate: UIResponder, UIApplicationDelegate {`.
bool declares_app_delegate(const CodeText& code) {
    constexpr std::string_view name = "AppDelegate";
    return code.any_word(name, [&](std::size_t at) {
        const std::string_view keyword = code.token_before(at);
        if (keyword != "class" && keyword != "@interface") return false;
        const std::string_view rest = code.code().substr(at + name.size(), nearby);
        const std::string_view inheritance = rest.substr(0, rest.find_first_of("{@;"));
        return inheritance.find("UIApplicationDelegate") != std::string_view::npos ||
               inheritance.find("NSApplicationDelegate") != std::string_view::npos;
    });
}

bool creates_vue_instance(const CodeText& code) {
    return code.any_word("Vue", [&](std::size_t at) {
        return code.token_before(at) == "new" && call_follows(code, at + 3);
    });
}

bool renders_react_root(const CodeText& code) {
    return code.any_word("render", [&](std::size_t at) {
        const std::string_view dot = code.token_before(at);
        return dot == "." && code.token_before(code.position_of(dot)) == "ReactDOM" &&
               call_follows(code, at + 6);
    });
}

// WeChat's mini programs register themselves in app.js with `App({ … })`.
bool registers_mini_program(const CodeText& code, std::string_view file_name) {
    if (file_name != "app.js" && file_name != "app.ts") return false;
    return code.any_word("App", [&](std::size_t at) {
        const std::size_t open = code.next_code(at + 3);
        return byte_at_is(code, open, '(') && byte_at_is(code, code.next_code(open + 1), '{');
    });
}

bool starts_front_end(const CodeText& code, std::string_view file_name) {
    const Words starters{"createApp", "createRoot", "hydrateRoot", "bootstrapApplication"};
    return std::ranges::any_of(starters,
                               [&](std::string_view name) { return code.has_call(name); }) ||
           creates_vue_instance(code) || renders_react_root(code) ||
           (code.has_call("platformBrowserDynamic") && code.has_call("bootstrapModule")) ||
           registers_mini_program(code, file_name);
}

bool starts_apple_application(const CodeText& code) {
    return code.has_call("UIApplicationMain") || code.has_call("NSApplicationMain") ||
           declares_app_delegate(code);
}

using EntryTest = bool (*)(const CodeText& code, std::string_view file_name);

// Adapts a test that needs only the code to the table's form.
template <bool (*shows_entry)(const CodeText&)>
bool by_code(const CodeText& code, std::string_view) {
    return shows_entry(code);
}

bool java_shows_entry(const CodeText& code) {
    return code.has_word("@SpringBootApplication") || defines_java_main(code);
}

bool kotlin_shows_entry(const CodeText& code) {
    return code.has_word("@SpringBootApplication") || defines_kotlin_main(code);
}

bool c_family_shows_entry(const CodeText& code) {
    return defines_c_main(code) || starts_apple_application(code);
}

bool swift_shows_entry(const CodeText& code) {
    return code.has_word("@main") || code.has_word("@UIApplicationMain") ||
           code.has_word("@NSApplicationMain") || starts_apple_application(code);
}

// `hints` are raw texts of which every entry of the language holds one: a text without any
// of them is passed over before the costly look at its code.
struct EntryLanguage {
    std::array<std::string_view, 11> extensions;
    EntryTest shows_entry;
    std::array<std::string_view, 5> hints;
};

constexpr std::array<EntryLanguage, 10> entry_languages{{
    {{".java"}, by_code<java_shows_entry>, {"main", "SpringBootApplication"}},
    {{".kt"}, by_code<kotlin_shows_entry>, {"main", "SpringBootApplication"}},
    {{".py", ".pyw"}, by_code<checks_python_main>, {"__main__"}},
    {{".go"}, by_code<defines_go_main>, {"main"}},
    {{".c", ".h", ".cc", ".cpp", ".cxx", ".c++", ".hpp", ".hh", ".hxx", ".m", ".mm"},
     by_code<c_family_shows_entry>,
     {"main", "Main", "AppDelegate"}},
    {{".cs"}, by_code<defines_csharp_main>, {"Main"}},
    {{".dart"}, by_code<defines_dart_main>, {"main"}},
    {{".swift"}, by_code<swift_shows_entry>, {"main", "Main", "AppDelegate"}},
    {{".js", ".jsx", ".mjs", ".ts", ".tsx"},
     starts_front_end,
     {"App", "Root", "Vue", "render", "bootstrapModule"}},
    {{".rs"}, by_code<defines_rust_main>, {"main"}},
}};

const EntryLanguage* entry_language_for(std::string_view extension) {
    if (extension.empty()) return nullptr;
    for (const EntryLanguage& language : entry_languages) {
        if (std::ranges::find(language.extensions, extension) != language.extensions.end()) {
            return &language;
        }
    }
    return nullptr;
}

bool has_a_hint(const EntryLanguage& language, std::string_view text) {
    return std::ranges::any_of(language.hints, [text](std::string_view hint) {
        return !hint.empty() && text.find(hint) != std::string_view::npos;
    });
}

}  // namespace

bool shows_program_entry(std::string_view path, std::string_view text) {
    const std::string_view file_name = last_path_component(path);
    const EntryLanguage* entry = entry_language_for(split_file_name(file_name).extension);
    if (entry == nullptr || !has_a_hint(*entry, text)) return false;
    const languages::Language* language = languages::find_language(file_name);
    if (language == nullptr) return false;
    return entry->shows_entry(CodeText(text, *language), file_name);
}

}  // namespace velloran::exhibit
