// velloran: the desktop window.
#include <QApplication>
#include <QMainWindow>

#include "main_window.hpp"
#include "start_up_environment.hpp"

int main(int argc, char** argv) {
    // Before anything of Qt exists.
    velloran::gui::set_start_up_environment();

    QApplication application(argc, argv);
    QMainWindow root;
    velloran::gui::MainWindow window(root);
    root.show();
    return application.exec();
}
