#include "translations.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace velloran::gui {
namespace {

const QLocale simplified_chinese(QLocale::Chinese, QLocale::China);

// The application owns the translator, which must live as long as it is installed.
bool install(QCoreApplication& application, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(simplified_chinese, name, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace

bool install_window_translations(QCoreApplication& application) {
    const bool qt_installed = install_chinese_qt_translations(application);
    // Installed last, so looked up first: the window's texts take Qt's place where both
    // have one.
    return install_velloran_translations(application) && qt_installed;
}

bool install_chinese_qt_translations(QCoreApplication& application) {
    return install(application, QStringLiteral("qtbase"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool install_velloran_translations(QCoreApplication& application) {
    return install(application, QStringLiteral("velloran"), QStringLiteral(":/i18n"));
}

}  // namespace velloran::gui
