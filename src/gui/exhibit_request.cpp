/*
 * Turns what was typed into the exhibit dialog into the settings of a run, or into the reason
 * there is none. exhibit_settings_for() asks refusal_text() first and builds settings only when no
 * rule is broken, so the later steps can rely on those checks. The lists of owners and patterns
 * are split by entries_of(), and path_in_folder() decides both whether the first file is accepted
 * and how it is written in the settings.
 */
#include "exhibit_request.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <string>
#include <vector>

namespace velloran::gui {
namespace {

// The translator's context for the exhibit dialog's refusals of what was typed.
class ExhibitRefusals {
    Q_DECLARE_TR_FUNCTIONS(ExhibitRefusals)
};

bool is_pdf(const QString& name) {
    return name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
}

std::string utf8(const QString& text) { return text.toStdString(); }

// The entries of a list typed on one line (or several), without blanks around them; empty
// entries dropped.
std::vector<std::string> entries_of(const QString& text, const QRegularExpression& separators) {
    // As owners, "A；B, ,C" splits into "A", "B", " " and "C"; the blank one is dropped and three
    // entries remain.
    std::vector<std::string> entries;
    for (const QString& entry : text.split(separators)) {
        const QString trimmed = entry.trimmed();
        if (!trimmed.isEmpty()) entries.push_back(utf8(trimmed));
    }
    return entries;
}

std::vector<std::string> owners_of(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("[；;，,]"));
    return entries_of(text, separators);
}

std::vector<std::string> patterns_of(const QString& text) {
    // A "\r\n" splits twice and leaves an empty entry between, which entries_of() drops. A comma
    // does not separate here, so a pattern may contain one.
    static const QRegularExpression separators(QStringLiteral("[\\r\\n;]"));
    return entries_of(text, separators);
}

// Symbolic links resolved where the path exists, so a folder reached two ways is one folder.
QString resolved(const QString& path) {
    // canonicalFilePath() is empty for a path that does not exist; such a path is only made
    // absolute and cleaned, with its links left as they are.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : canonical;
}

// Returns the first rule broken, in the order below, or nothing. File names are checked only for
// outputs that are ticked. isEmpty() does not catch a text of blanks, so the request has to arrive
// trimmed, as ExhibitFields::read() describes.
std::optional<QString> refusal_text(const ExhibitRequest& request) {
    if (request.project_dir.isEmpty()) return ExhibitRefusals::tr("Choose the project folder");
    if (request.software_name.isEmpty()) return ExhibitRefusals::tr("Enter the software's name");
    if (request.software_version.isEmpty()) {
        return ExhibitRefusals::tr("Enter the software's version");
    }
    if (request.write_docx && request.docx_file.isEmpty()) {
        return ExhibitRefusals::tr("Enter the Word document's file name");
    }
    if (request.write_docx && is_pdf(request.docx_file)) {
        return ExhibitRefusals::tr("The Word document's file name must not end in .pdf");
    }
    if (request.write_pdf && request.pdf_file.isEmpty()) {
        return ExhibitRefusals::tr("Enter the PDF file's name");
    }
    if (request.write_pdf && !is_pdf(request.pdf_file)) {
        return ExhibitRefusals::tr("The PDF file's name must end in .pdf");
    }
    if (request.write_map && request.map_file.isEmpty()) {
        return ExhibitRefusals::tr("Enter the page map's file name");
    }
    // The run writes the map with the other files or writes nothing at all.
    if (request.write_map && !request.write_docx && !request.write_pdf) {
        return ExhibitRefusals::tr(
            "The page map is written only with the Word document or the PDF file");
    }
    if (!request.first_file.isEmpty() && !path_in_folder(request.project_dir, request.first_file)) {
        return ExhibitRefusals::tr("The first file must be inside the project folder");
    }
    return std::nullopt;
}

// As the command line's options set the exhibit's selection; all files take the tests too.
void select_files(const ExhibitRequest& request, selection::SelectionSettings& selection) {
    // When include_all is off, both switches keep the values default_selection() gave them.
    if (request.include_all) selection.smart_select = selection.program_only = false;
    selection.include_tests = request.include_tests || request.include_all;
    selection.exclude = patterns_of(request.exclude);
    // These are added to what the selection already holds, whereas the patterns and the owners
    // replace it.
    for (const QString& path : request.include_anyway) selection.include_anyway.push_back(utf8(path));
    selection.owners = owners_of(request.owners);
    selection.keep_comments = request.keep_comments;
}

}  // namespace

// Anchored at the project folder, so that a name alone does not match at every depth, and
// with the characters a pattern gives a meaning to taken as themselves.
QString pattern_for_path(const QString& relative) {
    // "src/a[1].c" becomes "/src/a\[1].c": the opening bracket is escaped, and the closing one
    // then has nothing to close.
    QString pattern = QStringLiteral("/");
    for (const QChar character : relative) {
        if (QStringLiteral("\\*?[").contains(character)) pattern += u'\\';
        pattern += character;
    }
    return pattern;
}

std::optional<QString> path_in_folder(const QString& folder, const QString& path) {
    // A relative path is judged by its text alone, without looking at the disk: "a/../b.c" becomes
    // "b.c", while "src/../../x" becomes "../x" and is refused. A name such as "..x" passes, as
    // only ".." itself or a leading "../" leads out.
    if (QDir::isRelativePath(path)) {
        const QString clean = QDir::cleanPath(path);
        if (clean == QStringLiteral("..") || clean.startsWith(QStringLiteral("../")))
            return std::nullopt;
        return clean;
    }
    const QString relative = QDir(resolved(folder)).relativeFilePath(resolved(path));
    // On Windows relativeFilePath() returns an absolute path when the two lie on different drives,
    // so that counts as outside too. "." is the folder itself, not something in it.
    if (relative == QStringLiteral("..") || relative.startsWith(QStringLiteral("../")) ||
        QDir::isAbsolutePath(relative) || relative == QStringLiteral(".")) {
        return std::nullopt;
    }
    return relative;
}

std::variant<exhibit::ExhibitSettings, Refusal> exhibit_settings_for(
    const ExhibitRequest& request) {
    if (const std::optional<QString> text = refusal_text(request)) return Refusal{*text};
    exhibit::ExhibitSettings settings{
        .request = {.project_root = utf8(request.project_dir),
                    .software_name = utf8(request.software_name),
                    .software_version = utf8(request.software_version),
                    .echo = false,
                    .selection = exhibit::default_selection()},
    };
    RunRequest& run = settings.request;
    // output_file is the main output and pdf_file the second one. Both ticked fill both; the PDF
    // alone goes into output_file and leaves pdf_file unset; neither switches output off.
    if (request.write_docx) {
        run.output_file = utf8(request.docx_file);
        if (request.write_pdf) run.pdf_file = utf8(request.pdf_file);
    } else if (request.write_pdf) {
        run.output_file = utf8(request.pdf_file);
    } else {
        run.output = false;
    }
    if (request.write_map) settings.map_file = utf8(request.map_file);
    if (!request.first_file.isEmpty()) {
        // refusal_text() has already turned away a first file for which path_in_folder() gives
        // nothing, so there is a value to take.
        settings.first_file = utf8(*path_in_folder(request.project_dir, request.first_file));
    }
    settings.order = request.order;
    // Needs the selection that the initializer above put in; select_files() only adjusts it.
    select_files(request, *run.selection);
    return settings;
}

}  // namespace velloran::gui
