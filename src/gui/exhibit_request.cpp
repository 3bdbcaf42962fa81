#include "exhibit_request.hpp"

#include <QDir>
#include <QFileInfo>

namespace velloran::gui {
namespace {

bool is_pdf(const QString& name) {
    return name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
}

std::string utf8(const QString& text) { return text.toStdString(); }

// Symbolic links resolved where the path exists, so a folder reached two ways is one folder.
QString resolved(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : canonical;
}

std::optional<QString> refusal_text(const ExhibitRequest& request) {
    if (request.project_dir.isEmpty()) return QStringLiteral("请选择项目目录");
    if (request.software_name.isEmpty()) return QStringLiteral("请填写软件名称");
    if (request.software_version.isEmpty()) return QStringLiteral("请填写软件版本");
    if (request.write_docx && request.docx_file.isEmpty()) {
        return QStringLiteral("请填写 Word 文档的文件名");
    }
    if (request.write_docx && is_pdf(request.docx_file)) {
        return QStringLiteral("Word 文档的文件名不能以 .pdf 结尾");
    }
    if (request.write_pdf && request.pdf_file.isEmpty()) {
        return QStringLiteral("请填写 PDF 文件的文件名");
    }
    if (request.write_pdf && !is_pdf(request.pdf_file)) {
        return QStringLiteral("PDF 文件的文件名须以 .pdf 结尾");
    }
    if (!request.first_file.isEmpty() && !path_in_folder(request.project_dir, request.first_file)) {
        return QStringLiteral("首个文件须在项目目录之内");
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> path_in_folder(const QString& folder, const QString& path) {
    if (QDir::isRelativePath(path)) {
        const QString clean = QDir::cleanPath(path);
        if (clean == QStringLiteral("..") || clean.startsWith(QStringLiteral("../")))
            return std::nullopt;
        return clean;
    }
    const QString relative = QDir(resolved(folder)).relativeFilePath(resolved(path));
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
    if (request.write_docx) {
        run.output_file = utf8(request.docx_file);
        if (request.write_pdf) run.pdf_file = utf8(request.pdf_file);
    } else if (request.write_pdf) {
        run.output_file = utf8(request.pdf_file);
    } else {
        run.output = false;
    }
    if (!request.first_file.isEmpty()) {
        settings.first_file = utf8(*path_in_folder(request.project_dir, request.first_file));
    }
    if (request.include_all) {
        run.selection->smart_select = false;
        run.selection->program_only = false;
        run.selection->include_tests = true;
    }
    return settings;
}

}  // namespace velloran::gui
