#include "exhibit/main_definitions.hpp"

#include <algorithm>

#include "exhibit/declaration_scan.hpp"
#include "text/trimmed.hpp"

namespace velloran::exhibit {
namespace {

// `(String[] args)`, `(String... args)`, `(final String args[])`.
bool takes_string_array(const CodeText& code, std::size_t open) {
    const std::string_view rest = code.code().substr(open + 1, nearby);
    std::string_view parameters = text::trimmed(rest.substr(0, rest.find(')')));
    if (parameters.starts_with("final ")) parameters = text::trimmed(parameters.substr(6));
    constexpr std::string_view type = "String";
    if (!parameters.starts_with(type) || parameters.size() == type.size()) return false;
    return !is_name_byte(parameters[type.size()]) &&
           (parameters.find('[') != std::string_view::npos ||
            parameters.find("...") != std::string_view::npos);
}

bool is_java_main(const CodeText& code, std::size_t at) {
    const std::size_t open = code.next_code(at + 4);
    if (!byte_at_is(code, open, '(') || !takes_string_array(code, open)) return false;
    const std::string_view type = code.token_before(at);
    if (type != "void") return false;
    bool is_public = false;
    bool is_static = false;
    const bool only_modifiers = each_modifier(code, code.position_of(type), [&](auto word) {
        is_public = is_public || word == "public";
        is_static = is_static || word == "static";
        return is_one_of(word, {"public", "static", "final", "synchronized", "strictfp"});
    });
    return only_modifiers && is_public && is_static;
}

// A string literal "__main__" or '__main__' whose opening quote stands at `position`.
bool main_literal_at(const CodeText& code, std::size_t position) {
    constexpr std::string_view main_name = "__main__";
    if (!byte_at_is(code, position, '"') && !byte_at_is(code, position, '\'')) return false;
    return code.text().substr(position + 1, main_name.size()) == main_name &&
           byte_at_is(code, position + 1 + main_name.size(), code.code()[position]);
}

// `__name__ == "__main__"` from the name at `at`, or `"__main__" == __name__` up to it.
bool compares_with_main(const CodeText& code, std::size_t at) {
    constexpr std::size_t literal_size = 10;  // "__main__" with its quotes
    const std::size_t after = code.next_code(at + 8);
    if (code.code().substr(after, 2) == "==" && main_literal_at(code, code.next_code(after + 2))) {
        return true;
    }
    const std::size_t before = code.code_end_before(at);
    if (before < 2 || code.code().substr(before - 2, 2) != "==") return false;
    const std::size_t literal_end = code.code_end_before(before - 2);
    return literal_end >= literal_size && main_literal_at(code, literal_end - literal_size);
}

bool is_package_main(const CodeText& code, std::size_t at) {
    const auto line = line_before(code, at);
    const std::size_t name = code.next_code(at + 7);
    return line && text::trimmed(*line).empty() && code.code().substr(name, 4) == "main" &&
           (name + 4 == code.code().size() || !is_name_byte(code.code()[name + 4]));
}

bool is_go_main(const CodeText& code, std::size_t at) {
    const std::string_view keyword = code.token_before(at);
    if (keyword != "func" || !call_follows(code, at + 4, true)) return false;
    const auto line = line_before(code, code.position_of(keyword));
    return line && text::trimmed(*line).empty();
}

// The return types and calling conventions that may stand before C's and Windows' `main`s.
bool is_return_type(std::string_view text) {
    const std::vector<std::string_view> words = words_of(text, "");
    const Words types{"int", "void", "auto", "INT", "signed", "unsigned", "long", "short"};
    const Words conventions{"WINAPI", "APIENTRY", "CALLBACK", "PASCAL", "WINAPIV",
                                "__stdcall", "__cdecl"};
    return std::ranges::any_of(words, [&](auto word) { return is_one_of(word, types); }) &&
           std::ranges::all_of(words, [&](auto word) {
               return is_one_of(word, types) || is_one_of(word, conventions);
           });
}

// On the name's line before it, or alone on the line before when the name begins its line.
bool has_return_type_before(const CodeText& code, std::size_t at) {
    const auto line = line_before(code, at);
    if (!line) return false;
    if (!line->empty()) return is_return_type(*line);
    const std::size_t line_start = at - line->size();
    if (line_start == 0) return false;
    const auto previous = line_before(code, line_start - 1);
    return previous && is_return_type(*previous);
}

// `int main(`, `int WINAPI WinMain(`, or GNU's `int` on a line of its own before `main (`.
bool is_c_main(const CodeText& code, std::size_t at, std::size_t size) {
    const std::size_t open = code.next_code(at + size);
    return byte_at_is(code, open, '(') && has_return_type_before(code, at) &&
           body_follows(code, open);
}

// `static void Main(`, `public static async Task<int> Main(`.
bool is_csharp_main(const CodeText& code, std::size_t at) {
    if (!call_follows(code, at + 4)) return false;
    std::string_view type = code.token_before(at);
    if (type == ">") {
        const std::string_view argument = code.token_before(code.position_of(type));
        if (argument != "int") return false;
        const std::string_view open = code.token_before(code.position_of(argument));
        if (open != "<") return false;
        type = code.token_before(code.position_of(open));
        if (type != "Task") return false;
    }
    if (!is_one_of(type, {"void", "int", "Task"})) return false;
    bool is_static = false;
    const bool only_modifiers = each_modifier(code, code.position_of(type), [&](auto word) {
        is_static = is_static || word == "static";
        return is_one_of(word, {"public", "private", "protected", "internal", "static", "async",
                                "unsafe"});
    });
    return only_modifiers && is_static;
}

// Dart has no statements at the top level: `main(` at a line's start, after a return type
// or none, defines the function.
bool is_dart_main(const CodeText& code, std::size_t at) {
    if (!call_follows(code, at + 4)) return false;
    const auto line = line_before(code, at);
    if (!line || (!line->empty() && (line->front() == ' ' || line->front() == '\t'))) {
        return false;
    }
    return std::ranges::all_of(words_of(*line, "<>"), [](std::string_view word) {
        return is_one_of(word, {"void", "Future", "FutureOr", "dynamic", "int"});
    });
}

}  // namespace

bool defines_java_main(const CodeText& code) {
    return code.any_word("main", [&](std::size_t at) { return is_java_main(code, at); });
}

bool defines_kotlin_main(const CodeText& code) {
    return code.any_word("main", [&](std::size_t at) {
        return call_follows(code, at + 4) &&
               top_level_line_before(code, at, "fun", {"suspend", "public", "internal"});
    });
}

bool checks_python_main(const CodeText& code) {
    return code.any_word("__name__", [&](std::size_t at) { return compares_with_main(code, at); });
}

bool defines_go_main(const CodeText& code) {
    return code.any_word("package", [&](std::size_t at) { return is_package_main(code, at); }) &&
           code.any_word("main", [&](std::size_t at) { return is_go_main(code, at); });
}

bool defines_c_main(const CodeText& code) {
    const Words names{"main", "wmain", "_tmain", "WinMain", "wWinMain", "_tWinMain"};
    return std::ranges::any_of(names, [&](std::string_view name) {
        return code.any_word(name,
                             [&](std::size_t at) { return is_c_main(code, at, name.size()); });
    });
}

bool defines_csharp_main(const CodeText& code) {
    return code.any_word("Main", [&](std::size_t at) { return is_csharp_main(code, at); });
}

bool defines_dart_main(const CodeText& code) {
    return code.any_word("main", [&](std::size_t at) { return is_dart_main(code, at); });
}

bool defines_rust_main(const CodeText& code) {
    return code.any_word("main", [&](std::size_t at) {
        return code.token_before(at) == "fn" && call_follows(code, at + 4, true);
    });
}

}  // namespace velloran::exhibit
