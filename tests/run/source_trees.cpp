#include "run/source_trees.hpp"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "support/gbk_source.hpp"

namespace velloran::testing {
namespace {

namespace fs = std::filesystem;

// How a language writes comments; a language without block comments repeats line comments.
struct Language {
    std::string_view extension;
    std::string_view line_comment;
    std::string_view block_open;
    std::string_view block_close;
    std::string_view statement;  // a code line, before its number
};

constexpr std::array<Language, 6> languages{{
    {".java", "//", "/*", "*/", "    int field"},
    {".c", "//", "/*", "*/", "call"},
    {".js", "//", "/*", "*/", "let value"},
    {".go", "//", "/*", "*/", "\tx :="},
    {".py", "#", "", "", "name ="},
    {".xml", "", "<!--", "-->", "<item id="},
}};

std::string code_line(const Language& language, int number, std::string_view end = "\n") {
    return std::string(language.statement) + " " + std::to_string(number) + ";" + std::string(end);
}

std::string comment_lines(const Language& language, int count) {
    std::string text;
    if (language.block_open.empty()) {
        for (int line = 0; line < count; ++line) {
            text += std::string(language.line_comment) + " remark " + std::to_string(line) + "\n";
        }
        return text;
    }
    text += std::string(language.block_open) + " opened\n";
    for (int line = 0; line < count; ++line) {
        text += "   still inside " + std::to_string(line) + "\n";
    }
    return text + "   closed " + std::string(language.block_close) + "\n";
}

// The seven kinds of small file, by `number`: empty, comments only, blank lines only, code
// around a block comment, code without a final line end, CRLF line ends, and a comment
// block left open to the end.
std::string tiny_text(const Language& language, int number) {
    const int lines = 1 + number % 5;
    std::string text;
    switch (number % 7) {
        case 0:
            return "";
        case 1:
            return comment_lines(language, lines);
        case 2:
            return std::string(static_cast<std::size_t>(lines), '\n') + "  \n\t\n";
        case 3:
            for (int line = 0; line < lines; ++line) text += code_line(language, line);
            text += comment_lines(language, lines);
            return text + "\n" + code_line(language, number);
        case 4:
            return code_line(language, number) + code_line(language, number + 1, "");
        case 5:
            for (int line = 0; line < lines; ++line) text += code_line(language, line, "\r\n\r\n");
            return text;
        default:
            text = code_line(language, number);
            if (language.block_open.empty()) return text + comment_lines(language, lines);
            return text + std::string(language.block_open) + " never closed\n" +
                   code_line(language, 1);
    }
}

void write_tiny_files(const TempDir& dir, const std::string& folder, int first, int count) {
    for (int number = first; number < first + count; ++number) {
        const Language& language = languages[static_cast<std::size_t>(number) % languages.size()];
        dir.write(folder + "/f" + std::to_string(number) + std::string(language.extension),
                  tiny_text(language, number));
    }
}

// Mostly comments, so that the document stays small: in every 50 lines a block comment of
// 30, 12 line comments, 6 blank lines and 2 lines of code, one with a comment behind it.
// Multi-byte characters throughout, and lengths that do not repeat with the read blocks.
std::string huge_text(int lines) {
    std::string text;
    text.reserve(static_cast<std::size_t>(lines) * 48);
    for (int line = 0; line < lines; ++line) {
        const int step = line % 50;
        const std::string padding(static_cast<std::size_t>(line % 13), ' ');
        if (step == 0) {
            text += "/* 块注释 opens at " + std::to_string(line) + "\n";
        } else if (step < 29) {
            text +=
                " * 注释 " + std::string(static_cast<std::size_t>(line % 17), '*') + padding + "\n";
        } else if (step == 29) {
            text += padding + " */\n";
        } else if (step < 42) {
            text += "// 说明 " + std::to_string(line) + padding + "\n";
        } else if (step < 48) {
            text += padding + "\n";
        } else {
            text += "    value_" + std::to_string(line) + " = compute(\"数据\", " +
                    std::to_string(line * 7 % 1000) + ");" + padding +
                    (step == 48 ? "// 尾注\n" : "\n");
        }
    }
    return text;
}

std::string good_lines(int count) {
    std::string text;
    for (int line = 1; line <= count; ++line) {
        text += line % 6 == 0
                    ? "// step " + std::to_string(line) + "\n"
                    : "int step_" + std::to_string(line) + " = " + std::to_string(line) + ";\n";
    }
    return text;
}

// Bytes no encoding explains: a NUL among bytes that are no UTF-8.
constexpr std::string_view binary_line{"cd\0\x89PNG\r\n\x1A\n", 10};
constexpr std::string_view latin1_source =
    "/* caf\xE9 cr\xE8me */\nchar* dish = \"cr\xE8me br\xFBl\xE9"
    "e\";\n";

void make_symlink(const TempDir& dir, std::string_view target, std::string_view link) {
    fs::create_directories(fs::path(dir.at(link)).parent_path());
    fs::create_symlink(target, dir.at(link));
}

}  // namespace

void write_many_tiny_files(const TempDir& dir) {
    std::string folder = ".";
    for (int index = 0; index < 12; ++index) {
        const std::string name = "pkg" + std::to_string(index);
        folder = index % 3 == 0 ? name : folder + "/" + name;
        write_tiny_files(dir, folder, index * 25, 25);
    }
}

void write_huge_files(const TempDir& dir) {
    write_tiny_files(dir, ".", 0, 3);
    dir.write("Big.java", huge_text(200000));
    write_tiny_files(dir, "data", 3, 4);
    dir.write("data/big.go", huge_text(150000));
    write_tiny_files(dir, "data/more", 7, 10);
}

void write_deep_folders(const TempDir& dir) {
    std::string folder = "top";
    for (int level = 0; level < 36; ++level) {
        write_tiny_files(dir, folder, level * 2, level % 4 == 0 ? 2 : 1);
        folder += "/level" + std::to_string(level);
    }
    dir.write(folder + "/bottom.c", good_lines(12));
}

void write_invalid_utf8_first(const TempDir& dir) {
    dir.write("bad.c", "\xFF\xFE int first;\nint second;\n");
    write_tiny_files(dir, "sub", 0, 20);
    write_tiny_files(dir, "sub/deeper", 20, 20);
    dir.write("sub/deeper/last/worse.c", "int ok;\n\xC3\x28 broken;\n");
}

void write_invalid_utf8_late(const TempDir& dir) {
    write_tiny_files(dir, ".", 0, 15);
    write_tiny_files(dir, "z", 15, 15);
    dir.write("z/late/late.c", good_lines(30) + "\xC0\xAF overlong;\n" + good_lines(10));
    write_tiny_files(dir, "z/late/after", 30, 15);
    dir.write("z/late/after/end/worse.js", "let ok = 1;\n\xED\xA0\x80 surrogate;\n");
}

void write_undecodable_first(const TempDir& dir) {
    dir.write("blob.c", std::string("\x89PNG\r\n\x1A\n") + std::string(4, '\0'));
    dir.write("sub/User.java", gbk_source);
    dir.write("sub/latin.c", latin1_source);
    write_tiny_files(dir, "sub", 0, 20);
    write_tiny_files(dir, "sub/deeper", 20, 20);
}

void write_undecodable_late(const TempDir& dir) {
    dir.write("User.java", gbk_source);
    dir.write("latin.c", latin1_source);
    write_tiny_files(dir, ".", 0, 15);
    write_tiny_files(dir, "z", 15, 15);
    dir.write("z/late/blob.c", good_lines(20) + std::string(binary_line) + good_lines(5));
    dir.write("z/late/after/User2.java", gbk_source);
    write_tiny_files(dir, "z/late/after", 30, 15);
}

void write_vanished_file(const TempDir& dir) {
    write_tiny_files(dir, ".", 0, 15);
    write_tiny_files(dir, "m", 15, 10);
    make_symlink(dir, "nowhere.c", "m/gone.c");
    write_tiny_files(dir, "m/n", 25, 15);
    make_symlink(dir, "loop.js", "m/n/o/loop.js");
    write_tiny_files(dir, "m/n/o", 40, 5);
}

void write_unreadable_file(const TempDir& dir) {
    write_tiny_files(dir, ".", 0, 15);
    write_tiny_files(dir, "m", 15, 10);
    fs::permissions(dir.write("m/secret.py", "key = 1\n"), fs::perms::none);
    write_tiny_files(dir, "m/n", 25, 15);
}

void write_machine_made_files(const TempDir& dir) {
    write_tiny_files(dir, ".", 0, 6);
    std::string bundle = "/* bundle */\n";
    for (int statement = 0; statement < 400; ++statement) {
        bundle += "var v" + std::to_string(statement) + "=" + std::to_string(statement) + ";";
    }
    dir.write("bundle.js", bundle + "\n");
    dir.write("names.go",
              "// Code generated by stringer; DO NOT EDIT.\n\npackage names\n" + good_lines(8));
    write_tiny_files(dir, "app", 6, 10);
    dir.write("app/ui/widget.js", "// widgets\n" + std::string(2000, 'w') + "\n");
    dir.write("app/ui/jquery.min.js", "!function(){}();\n");
    write_tiny_files(dir, "app/ui", 16, 6);
    dir.write("app/ui/deep/model.py", "# @generated by a schema tool\nfield = 1\n");
    write_tiny_files(dir, "app/ui/deep", 22, 6);
}

}  // namespace velloran::testing
