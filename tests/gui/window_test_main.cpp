/*
 * Gives a window test's application 96 dpi fonts and the window's own translations.
 */
#include "window_test_main.hpp"

#include "translations.hpp"

namespace velloran::testing {

void prepare_window_test(QApplication& application) {
    application.setAttribute(Qt::AA_Use96Dpi, true);
    gui::install_window_translations(application);
}

}  // namespace velloran::testing
