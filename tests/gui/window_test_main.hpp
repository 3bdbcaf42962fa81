#pragma once

#include <QApplication>
#include <QTest>

namespace velloran::testing {

// What QTEST_MAIN does to the application before the tests, and what the window's own
// start-up does: its translations installed, so that a test sees the texts a user sees.
void prepare_window_test(QApplication& application);

}  // namespace velloran::testing

// QTEST_MAIN for the window's tests.
#define VELLORAN_WINDOW_TEST_MAIN(TestObject)                \
    int main(int argc, char** argv) {                        \
        QApplication application(argc, argv);                \
        velloran::testing::prepare_window_test(application); \
        TestObject test;                                     \
        QTEST_SET_MAIN_SOURCE_PATH                           \
        return QTest::qExec(&test, argc, argv);              \
    }
