#include "summary_texts.hpp"

#include <QCoreApplication>
#include <QStringList>

#include <string>

#include "exhibit/exhibit.hpp"
#include "exhibit/page_roles.hpp"
#include "layout/page_format.hpp"

namespace velloran::gui {
namespace {

// The translator's context for the exhibit's summary.
class SummaryTexts {
    Q_DECLARE_TR_FUNCTIONS(SummaryTexts)
};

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
    case Choice::named: return SummaryTexts::tr("the first file chosen");
    case Choice::none:
        return in_path_order ? SummaryTexts::tr("no program entry recognised, in path order")
                             : SummaryTexts::tr("no program entry recognised, in program order");
    case Choice::entry: break;
    }
    switch (first.evidence) {
    case exhibit::EntryEvidence::launcher_activity:
        return SummaryTexts::tr("the launcher activity that AndroidManifest.xml names");
    case exhibit::EntryEvidence::content:
        return SummaryTexts::tr("the program entry recognised by its content");
    case exhibit::EntryEvidence::name: break;
    }
    return SummaryTexts::tr("the program entry recognised by its name");
}

}  // namespace

QString printed_lines_text(const layout::ExhibitLines& lines) {
    return SummaryTexts::tr("%1 lines, %2 pages (%3 lines a page, %4 columns a line)")
        .arg(lines.program_lines)
        .arg(layout::pages_of(lines.program_lines))
        .arg(layout::lines_per_page)
        .arg(layout::page_width);
}

QString exhibit_pages_text(const layout::ExhibitLines& lines) {
    const quint64 pages = layout::pages_of(lines.lines.size());
    if (!lines.is_cut()) return SummaryTexts::tr("the whole program, %1 pages").arg(pages);
    const quint64 head_pages = layout::pages_of(lines.head_end);
    return SummaryTexts::tr("%1 pages: the first %2 pages hold printed lines %3, the last %4 pages "
                            "printed lines %5")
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
        reason = SummaryTexts::tr("the first file with code lines");
    } else {
        reason = first_file_reason(exhibit);
    }
    //: %1 is the file's path, %2 why it is first.
    return SummaryTexts::tr("%1 (%2)").arg(relative_name(exhibit, first), reason);
}

QString last_file_text(const exhibit::Exhibit& exhibit) {
    return relative_name(exhibit, exhibit.lines().lines.back().file);
}

QString order_text(const exhibit::Exhibit& exhibit) {
    if (exhibit.settings().order == exhibit::ExhibitOrder::path) {
        return SummaryTexts::tr("Path order: after the first file, every file by its path");
    }
    return SummaryTexts::tr(
        "Program order: after the first file the program logic, with markup, styles, configuration "
        "and data between its two ends");
}

QString role_text(languages::Role role) {
    switch (role) {
    case languages::Role::program_logic: return SummaryTexts::tr("program logic");
    case languages::Role::markup: return SummaryTexts::tr("markup and templates");
    case languages::Role::styles: return SummaryTexts::tr("styles");
    case languages::Role::build_config: return SummaryTexts::tr("build and configuration");
    case languages::Role::data: return SummaryTexts::tr("data");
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
            //: %1 is a role, such as "program logic"; %2 the number of its files.
            parts << SummaryTexts::tr("%1 from %2 files")
                         .arg(role_text(static_cast<languages::Role>(role)))
                         .arg(files[role]);
        }
        //: Leads the roles of a half's pages; %1 is the range of pages, such as "1–30".
        return SummaryTexts::tr("Pages %1: ").arg(range(first_page, last_page)) +
               //: Between the roles of one half's pages.
               parts.join(SummaryTexts::tr(", "));
    };
    const quint64 pages = layout::pages_of(lines.lines.size());
    if (!lines.is_cut()) return pages_roles(1, pages, 0, lines.lines.size());
    const quint64 head_pages = layout::pages_of(lines.head_end);
    return pages_roles(1, head_pages, 0, lines.head_end) + u'\n' +
           pages_roles(head_pages + 1, pages, lines.head_end, lines.lines.size());
}

QString written_files_text(const exhibit::Exhibit& exhibit) {
    const RunRequest& request = exhibit.settings().request;
    if (!request.output) return SummaryTexts::tr("no file saved (preview only)");
    QStringList written{from_utf8(exhibit.output_path(request.output_file))};
    if (!request.pdf_file.empty()) written << from_utf8(exhibit.output_path(request.pdf_file));
    return written.join(u'\n');
}

quint64 program_size_for_form(const exhibit::Exhibit& exhibit) {
    return held_lines(exhibit.program_size().lines(), exhibit);
}

QString line_counts_text(const exhibit::Exhibit& exhibit) {
    const exhibit::LineCounts& all = exhibit.program_size().lines();
    QStringList lines{SummaryTexts::tr("%1 lines, %2 of them not blank, %3 code lines")
                          .arg(all.physical)
                          .arg(all.non_blank)
                          .arg(all.code)};
    for (const auto& [language, counts] : exhibit.program_size().per_language()) {
        if (const quint64 held = held_lines(counts, exhibit); held > 0) {
            lines << SummaryTexts::tr("%1: %2 lines").arg(from_utf8(language)).arg(held);
        }
    }
    return lines.join(u'\n');
}

QString copies_text(const exhibit::Exhibit& exhibit) {
    QStringList lines;
    for (const exhibit::DuplicateFiles::Copy& copy : exhibit.copies()) {
        lines << SummaryTexts::tr("%1 (same as %2)")
                     .arg(relative_name(exhibit, copy.file), relative_name(exhibit, copy.original));
    }
    if (lines.isEmpty()) return {};
    return SummaryTexts::tr("Files with the content of another, taken once (%1):")
               .arg(lines.size()) +
           u'\n' + lines.join(u'\n');
}

}  // namespace velloran::gui
