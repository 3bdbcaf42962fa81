#include "remembered_fields.hpp"

#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace velloran::gui {
namespace {

// The user's own INI file on every system, so that tests move it with QSettings::setPath.
QSettings user_settings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("velloran"),
                     QStringLiteral("velloran"));
}

// One group per folder. A path's separators would nest groups (and a backslash is QSettings'
// own separator), so the path is percent-encoded whole.
std::optional<QString> group_of(const QString& project_dir) {
    const QString folder = QFileInfo(project_dir.trimmed()).canonicalFilePath();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return std::nullopt;
    return QStringLiteral("exhibit_projects/") +
           QString::fromLatin1(QUrl::toPercentEncoding(folder));
}

}  // namespace

std::optional<RememberedFields> remembered_fields(const QString& project_dir) {
    const std::optional<QString> group = group_of(project_dir);
    if (!group) return std::nullopt;
    QSettings settings = user_settings();
    settings.beginGroup(*group);
    if (settings.childKeys().isEmpty()) return std::nullopt;
    return RememberedFields{.software_name = settings.value("software_name").toString(),
                            .software_version = settings.value("software_version").toString(),
                            .owners = settings.value("owners").toString()};
}

void remember_fields(const QString& project_dir, const RememberedFields& fields) {
    const std::optional<QString> group = group_of(project_dir);
    if (!group) return;
    QSettings settings = user_settings();
    settings.beginGroup(*group);
    settings.setValue("software_name", fields.software_name);
    settings.setValue("software_version", fields.software_version);
    settings.setValue("owners", fields.owners);
}

}  // namespace velloran::gui
