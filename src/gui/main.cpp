// velloran: the desktop window.
#include <QApplication>
#include <QMainWindow>

#include "heap_settings.hpp"
#include "main_window.hpp"
#include "start_up_environment.hpp"
#include "translations.hpp"

int main(int, char** argv) {
    velloran::keep_freed_heap_memory();
    // Before anything of Qt exists.
    velloran::gui::set_start_up_environment();
    // The window takes no options, and Qt's own (-reverse, -qwindowgeometry, ...) must not
    // move or mirror it: the toolkit sees the program's name alone.
    int toolkit_argc = 1;
    char* toolkit_argv[] = {argv[0], nullptr};
    QApplication application(toolkit_argc, toolkit_argv);
    velloran::gui::install_window_translations(application);
    QMainWindow root;
    velloran::gui::MainWindow window(root);
    root.show();
    return application.exec();
}
