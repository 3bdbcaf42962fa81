#include "isolated_settings.hpp"

#include <QSettings>

#include "support/temp_dir.hpp"

namespace velloran::testing {

QString isolate_user_settings() {
    static const TempDir folder;
    static const bool isolated = [] {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(folder.path().string()));
        return true;
    }();
    static_cast<void>(isolated);
    return QString::fromStdString(folder.path().string());
}

}  // namespace velloran::testing
