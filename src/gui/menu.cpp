#include "menu.hpp"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStringList>

#include "version.hpp"

namespace velloran::gui {
namespace {

QMenu* add_menu(QMenuBar& bar, const QString& title) {
    auto* menu = new QMenu(title, &bar);
    menu->setTearOffEnabled(false);
    bar.addMenu(menu);
    return menu;
}

// An entry without accelerator or mnemonic. Its role is fixed so that no platform moves it
// out of its menu by guessing from its text.
QAction* add_entry(QMenu& menu, const QString& text) {
    QAction* entry = menu.addAction(text);
    entry->setMenuRole(QAction::NoRole);
    return entry;
}

// The About command of the application menu. Qt's macOS menu bar moves an action with the
// About role out of its drop-down menu into the application menu, so there it travels in
// "帮助" beside the visible entry. Elsewhere it stays with the window, where nothing shows
// it, so the drop-down menus keep exactly their visible entries.
void register_about_command(QMainWindow& root, [[maybe_unused]] QMenu& help) {
    auto* command = new QAction(QStringLiteral("关于本软件"), &root);
    command->setObjectName(QStringLiteral("about_command"));
    command->setMenuRole(QAction::AboutRole);
    QObject::connect(command, &QAction::triggered, &root, [&root] { show_about(&root); });
#ifdef Q_OS_MACOS
    help.addAction(command);
#else
    root.addAction(command);
#endif
}

}  // namespace

QString about_text() {
    const QString version_text = QString::fromUtf8(
        velloran::version.data(), static_cast<qsizetype>(velloran::version.size()));
    const QStringList lines{
        QStringLiteral("velloran"),
        QStringLiteral("软著代码提取工具"),
        QString(),
        QStringLiteral("版本：v") + version_text + QString(13, u' '),
        QString(),
        QStringLiteral("开发者：velloran developers"),
        QString(),
        QStringLiteral("功能：自动提取源码生成软著文档") + QString(9, u' '),
        QStringLiteral("支持多语言、自动去重、生成 Word 文档 "),
        QString(),
        QStringLiteral("Copyright © velloran developers"),
    };
    return lines.join(u'\n');
}

void show_about(QWidget* parent) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("关于"), about_text(), QMessageBox::Ok,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QAction* create_menus(QMainWindow& root, const std::function<void()>& open_exhibit) {
    auto* bar = new QMenuBar(&root);

    QMenu* file = add_menu(*bar, QStringLiteral("文件"));
    QAction* exhibit = add_entry(*file, QStringLiteral("生成登记材料…"));
    exhibit->setObjectName(QStringLiteral("open_exhibit"));
    QObject::connect(exhibit, &QAction::triggered, &root, open_exhibit);
    file->addSeparator();
    QObject::connect(add_entry(*file, QStringLiteral("退出")), &QAction::triggered, &root,
                     [] { QCoreApplication::exit(0); });

    QMenu* help = add_menu(*bar, QStringLiteral("帮助"));
    QObject::connect(add_entry(*help, QStringLiteral("关于本软件")), &QAction::triggered, &root,
                     [&root] { show_about(&root); });

    root.setMenuBar(bar);
    register_about_command(root, *help);
    return exhibit;
}

}  // namespace velloran::gui
