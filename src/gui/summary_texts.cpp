#include "summary_texts.hpp"

#include <QStringList>

#include <string>

#include "exhibit/exhibit.hpp"
#include "layout/page_format.hpp"

namespace velloran::gui {
namespace {

QString from_utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString range(quint64 first, quint64 last) {
    return first == last ? QString::number(first)
                         : QStringLiteral("%1–%2").arg(first).arg(last);
}

// What the pages hold of `counts`: code lines, or every non-blank line when comments are kept.
quint64 held_lines(const exhibit::LineCounts& counts, const exhibit::Exhibit& exhibit) {
    return exhibit.info().selection().keep_comments ? counts.non_blank : counts.code;
}

QString relative_name(const exhibit::Exhibit& exhibit, std::uint32_t file) {
    return from_utf8(exhibit.project_relative(exhibit.files()[file].file_path()));
}

}  // namespace

QString printed_lines_text(const layout::ExhibitLines& lines) {
    return QStringLiteral("%1 行，共 %2 页（每页 %3 行，每行 %4 列）")
        .arg(lines.program_lines)
        .arg(layout::pages_of(lines.program_lines))
        .arg(layout::lines_per_page)
        .arg(layout::page_width);
}

QString exhibit_pages_text(const layout::ExhibitLines& lines) {
    const quint64 pages = layout::pages_of(lines.lines.size());
    if (!lines.is_cut()) return QStringLiteral("整个程序，共 %1 页").arg(pages);
    const quint64 head_pages = layout::pages_of(lines.head_end);
    return QStringLiteral("共 %1 页：前 %2 页为打印行 %3，后 %4 页为打印行 %5")
        .arg(pages)
        .arg(head_pages)
        .arg(range(1, lines.head_end))
        .arg(pages - head_pages)
        .arg(range(lines.tail_start + 1, lines.program_lines));
}

// A chosen first file without a line to print gives way to the next file that has one.
QString first_file_text(const exhibit::Exhibit& exhibit) {
    const std::uint32_t first = exhibit.lines().lines.front().file;
    QString reason;
    if (first != 0) {
        reason = QStringLiteral("第一个有代码行的文件");
    } else if (!exhibit.settings().first_file.empty()) {
        reason = QStringLiteral("指定的首个文件");
    } else if (exhibit.first_file().index) {
        reason = QStringLiteral("按文件名识别出的程序入口");
    } else {
        reason = QStringLiteral("未识别出程序入口，按路径顺序");
    }
    return relative_name(exhibit, first) + QStringLiteral("（") + reason + QStringLiteral("）");
}

QString last_file_text(const exhibit::Exhibit& exhibit) {
    return relative_name(exhibit, exhibit.lines().lines.back().file);
}

QString written_files_text(const exhibit::Exhibit& exhibit) {
    const RunRequest& request = exhibit.settings().request;
    if (!request.output) return QStringLiteral("未保存文件（只预览）");
    QStringList written{from_utf8(exhibit.output_path(request.output_file))};
    if (!request.pdf_file.empty()) written << from_utf8(exhibit.output_path(request.pdf_file));
    return written.join(u'\n');
}

quint64 program_size_for_form(const exhibit::Exhibit& exhibit) {
    return held_lines(exhibit.program_size().lines(), exhibit);
}

QString line_counts_text(const exhibit::Exhibit& exhibit) {
    const exhibit::LineCounts& all = exhibit.program_size().lines();
    QStringList lines{QStringLiteral("共 %1 行，非空行 %2 行，代码行 %3 行")
                          .arg(all.physical)
                          .arg(all.non_blank)
                          .arg(all.code)};
    for (const auto& [language, counts] : exhibit.program_size().per_language()) {
        if (const quint64 held = held_lines(counts, exhibit); held > 0) {
            lines << QStringLiteral("%1：%2 行").arg(from_utf8(language)).arg(held);
        }
    }
    return lines.join(u'\n');
}

QString copies_text(const exhibit::Exhibit& exhibit) {
    QStringList lines;
    for (const exhibit::DuplicateFiles::Copy& copy : exhibit.copies()) {
        lines << QStringLiteral("%1（与 %2 相同）")
                     .arg(relative_name(exhibit, copy.file), relative_name(exhibit, copy.original));
    }
    if (lines.isEmpty()) return {};
    return QStringLiteral("内容重复、只收一份的文件 %1 个：\n").arg(lines.size()) +
           lines.join(u'\n');
}

}  // namespace velloran::gui
