#include "exhibit_outputs.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace velloran::gui {
namespace {

// The translator's context for the names the exhibit's files get by default.
class DefaultOutputNames {
    Q_DECLARE_TR_FUNCTIONS(DefaultOutputNames)
};

QString file_name(const QString& software_name, const QString& software_version,
                  const QString& content, const QString& suffix) {
    QStringList parts;
    for (const QString& part : {software_name.trimmed(), software_version.trimmed()}) {
        if (!part.isEmpty()) parts << file_name_part(part);
    }
    parts << content;
    return parts.join(u'_') + suffix;
}

QString in_folder(const QString& folder, const QString& name) {
    return folder.isEmpty() ? name : QDir::toNativeSeparators(QDir(folder).filePath(name));
}

}  // namespace

QString exhibit_output_folder(const QString& project_dir) {
    const QString trimmed = project_dir.trimmed();
    if (trimmed.isEmpty()) return {};
    const QFileInfo project(QDir::cleanPath(QFileInfo(trimmed).absoluteFilePath()));
    if (project.fileName().isEmpty()) return {};
    return QDir::toNativeSeparators(
        //: The folder beside the project that the exhibit's files go to by default; %1 is
        //: the project folder's name. Only characters a file name may hold.
        project.dir().filePath(DefaultOutputNames::tr("%1-exhibit").arg(project.fileName())));
}

QString file_name_part(const QString& text) {
    QString part = text;
    for (const QChar refused : QStringLiteral("\\/:*?\"<>|")) part.replace(refused, u'_');
    return part;
}

ExhibitOutputNames default_exhibit_outputs(const QString& project_dir,
                                           const QString& software_name,
                                           const QString& software_version) {
    const QString folder = exhibit_output_folder(project_dir);
    const auto named = [&](const QString& content, const QString& suffix) {
        return in_folder(folder, file_name(software_name, software_version, content, suffix));
    };
    //: Part of the default file names, "<name>_<version>_source-code.docx"; only characters a
    //: file name may hold.
    return {.docx_file = named(DefaultOutputNames::tr("source-code"), QStringLiteral(".docx")),
            .pdf_file = named(DefaultOutputNames::tr("source-code"), QStringLiteral(".pdf")),
            .map_file = named(DefaultOutputNames::tr("page-map"), QStringLiteral(".csv"))};
}

}  // namespace velloran::gui
