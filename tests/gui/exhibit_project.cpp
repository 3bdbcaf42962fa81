#include "exhibit_project.hpp"

#include <QStringList>

#include <algorithm>
#include <string>

namespace velloran::testing {

void write_program(const TempDir& dir, int files, int lines) {
    std::string main_file;
    for (int line = 1; line <= lines; ++line) {
        main_file += "int main_" + std::to_string(line) + " = " + std::to_string(line) +
                     ";  /* 主程序 */\n";
    }
    dir.write("main.c", main_file);
    for (int file = 1; file <= files; ++file) {
        std::string text;
        for (int line = 1; line <= lines; ++line) {
            text += "const char* text_" + std::to_string(file) + "_" + std::to_string(line) +
                    " = \"第 " + std::to_string(line) + " 行\";\n";
        }
        dir.write("src/part_" + std::to_string(file) + ".c", text);
    }
}

QString page_of(const layout::ExhibitLines& lines, std::size_t page) {
    QStringList texts;
    for (std::size_t i = page * 50; i < std::min(lines.lines.size(), (page + 1) * 50); ++i) {
        texts << QString::fromStdString(lines.lines[i].text);
    }
    return texts.join(u'\n');
}

DialogOver::DialogOver(const TempDir& dir)
    : dialog({.project_dir = QString::fromStdString(dir.path().string()),
              .software_name = QStringLiteral("示例软件"),
              .software_version = QStringLiteral("V1.0")}) {
    dialog.type(QStringLiteral("docx_file"), QStringLiteral("code.docx"));
    dialog.type(QStringLiteral("pdf_file"), QStringLiteral("code.pdf"));
}

void DialogOver::write_nothing() const {
    dialog.set_checked(QStringLiteral("write_docx"), false);
    dialog.set_checked(QStringLiteral("write_pdf"), false);
}

}  // namespace velloran::testing
