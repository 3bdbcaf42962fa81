#include "summary_texts.hpp"

#include <QStringList>

#include <string>

#include "exhibit/exhibit.hpp"
#include "exhibit/page_roles.hpp"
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

QString first_file_reason(const exhibit::Exhibit& exhibit) {
    using Choice = exhibit::Exhibit::FirstFile::Choice;
    const exhibit::Exhibit::FirstFile& first = exhibit.first_file();
    const bool in_path_order = exhibit.settings().order == exhibit::ExhibitOrder::path;
    switch (first.choice) {
    case Choice::named: return QStringLiteral("指定的首个文件");
    case Choice::none:
        return in_path_order ? QStringLiteral("未识别出程序入口，按路径顺序")
                             : QStringLiteral("未识别出程序入口，按程序顺序");
    case Choice::entry: break;
    }
    switch (first.evidence) {
    case exhibit::EntryEvidence::launcher_activity:
        return QStringLiteral("AndroidManifest.xml 指明的启动 Activity");
    case exhibit::EntryEvidence::content: return QStringLiteral("按内容识别出的程序入口");
    case exhibit::EntryEvidence::name: break;
    }
    return QStringLiteral("按文件名识别出的程序入口");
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
    } else {
        reason = first_file_reason(exhibit);
    }
    return relative_name(exhibit, first) + QStringLiteral("（") + reason + QStringLiteral("）");
}

QString last_file_text(const exhibit::Exhibit& exhibit) {
    return relative_name(exhibit, exhibit.lines().lines.back().file);
}

QString order_text(const exhibit::Exhibit& exhibit) {
    if (exhibit.settings().order == exhibit::ExhibitOrder::path) {
        return QStringLiteral("路径顺序：首个文件之后，所有文件按路径排序");
    }
    return QStringLiteral("程序顺序：首个文件之后是程序逻辑，标记、样式、配置和数据在其两端之间");
}

QString role_text(languages::Role role) {
    switch (role) {
    case languages::Role::program_logic: return QStringLiteral("程序逻辑");
    case languages::Role::markup: return QStringLiteral("标记与模板");
    case languages::Role::styles: return QStringLiteral("样式");
    case languages::Role::build_config: return QStringLiteral("构建与配置");
    case languages::Role::data: return QStringLiteral("数据");
    }
    return {};
}

QString page_roles_text(const exhibit::Exhibit& exhibit) {
    const layout::ExhibitLines& lines = exhibit.lines();
    const auto pages_roles = [&](quint64 first_page, quint64 last_page, std::size_t first,
                                 std::size_t end) {
        QStringList parts;
        const exhibit::FilesByRole files = exhibit::files_by_role(exhibit, first, end);
        for (std::size_t role = 0; role < files.size(); ++role) {
            if (files[role] == 0) continue;
            parts << QStringLiteral("%1 %2 个文件")
                         .arg(role_text(static_cast<languages::Role>(role)))
                         .arg(files[role]);
        }
        return QStringLiteral("第 %1 页：").arg(range(first_page, last_page)) +
               parts.join(QStringLiteral("，"));
    };
    const quint64 pages = layout::pages_of(lines.lines.size());
    if (!lines.is_cut()) return pages_roles(1, pages, 0, lines.lines.size());
    const quint64 head_pages = layout::pages_of(lines.head_end);
    return pages_roles(1, head_pages, 0, lines.head_end) + u'\n' +
           pages_roles(head_pages + 1, pages, lines.head_end, lines.lines.size());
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
