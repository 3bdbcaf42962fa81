// The process environment that start-up prepares for the toolkit.
#include <QTest>

#include "start_up_environment.hpp"
#include "window_test_main.hpp"

// Each row works on the environment of the one test process, so a row leaves its variable set to
// the start-up value when it ends.
class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    void four_variables_are_written_over_any_value_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("TK_NO_MACOS_VERSION_CHECK") << QByteArray("TK_NO_MACOS_VERSION_CHECK")
                                                   << QByteArray("1");
        QTest::newRow("TK_TEST_METAL") << QByteArray("TK_TEST_METAL") << QByteArray("0");
        QTest::newRow("DYLD_VERSIONED_FRAMEWORK_PATH")
            << QByteArray("DYLD_VERSIONED_FRAMEWORK_PATH") << QByteArray("/usr/lib");
        QTest::newRow("SOFTWARE_RENDER") << QByteArray("SOFTWARE_RENDER") << QByteArray("1");
    }
    void four_variables_are_written_over_any_value() {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, value);
        // The value left here differs from each expected one, so a start-up that fills in just the
        // missing variables would fail this comparison.
        qputenv(name.constData(), QByteArray("left by the caller"));
        velloran::gui::set_start_up_environment();
        QCOMPARE(qgetenv(name.constData()), value);

        // The second round starts with the variable absent: the same call has to create it as well
        // as overwrite it.
        qunsetenv(name.constData());
        velloran::gui::set_start_up_environment();
        QCOMPARE(qgetenv(name.constData()), value);
    }
};

VELLORAN_WINDOW_TEST_MAIN(StartUpTest)
#include "start_up_test.moc"
