// What the exhibit dialog shows after a run: the summary and the preview of the pages.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "exhibit/exhibit.hpp"
#include "exhibit_preview.hpp"
#include "exhibit_project.hpp"
#include "exhibit_summary.hpp"
#include "page_view.hpp"
#include "exhibit_worker.hpp"
#include "support/pdf_text.hpp"
#include "window_test_main.hpp"

using velloran::gui::ExhibitWorker;
using velloran::testing::DialogOver;
using velloran::testing::page_of;
using velloran::testing::TempDir;
using velloran::testing::write_program;

namespace {

using namespace std::string_view_literals;

constexpr const char* phone_line = "long phone = 13812345678;";

// `count` lines "int p<n>;", with `line` at the numbers `at`.
std::string numbered_lines(int count, std::initializer_list<int> at, const char* line) {
    std::string text;
    for (int number = 1; number <= count; ++number) {
        text += std::ranges::find(at, number) != at.end() ? std::string(line)
                                                          : "int p" + std::to_string(number) + ";";
        text += '\n';
    }
    return text;
}

QListWidget* warning_list(const velloran::gui::ExhibitDialog& dialog) {
    return dialog.summary().findChild<QListWidget*>(QStringLiteral("exhibit_warnings"));
}

QStringList warning_items(const velloran::gui::ExhibitDialog& dialog) {
    QStringList items;
    const QListWidget* list = warning_list(dialog);
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
}

}  // namespace

class ExhibitResultsTest : public QObject {
    Q_OBJECT

private slots:
    void summary_lists_the_runs_warnings_and_the_copies_left_out() {
        const TempDir dir;
        // No font has the private-use character: the PDF draws a boxed question mark and the
        // run warns.
        dir.write("main.c", "const char* mark = \"\xF3\xB0\x80\x80\";\n");
        dir.write("src/a.c", "int shared = 1;\n");
        dir.write("src/b.c", "int shared = 1;\n");
        // Bytes that no encoding fits.
        dir.write("src/data.c",
                  std::string("int a;\nint b;\n\x00\x01\xFF\xFE\x80\x00junk\xC3\n"sv));
        dir.write("src/borrowed.c",
                  "/*\n * Copyright (c) 2015 Someone Else\n * All rights reserved.\n */\nint b;\n");
        // main.c, borrowed.c and a.c print a line each: phones.c's line n is printed line n + 3.
        dir.write("src/phones.c", numbered_lines(120, {10, 11, 12, 100}, phone_line));
        DialogOver over(dir);
        QVERIFY(over.dialog.generate_and_wait());
        const QStringList shown = warning_items(over.dialog);
        QCOMPARE(shown.size(), 4);
        QVERIFY2(shown[0].startsWith(
                     QStringLiteral("src/data.c：没有一种编码适合其内容，作为非文本文件未收入（")),
                 qPrintable(shown[0]));
        QCOMPARE(shown.mid(1),
                 (QStringList{QStringLiteral("src/borrowed.c：有许可或版权声明“Copyright (c) 2015 "
                                             "Someone Else”，可能是他人的代码，已收入"),
                              QStringLiteral("src/phones.c：电话号码 4 处，第 1、3 页，第 10–12、100 行"),
                              QString::fromStdString(dir.at("code.pdf")) +
                                  QString::fromUtf8("：没有字体能显示 U+F0000 \xF3\xB0\x80\x80，"
                                                    "它显示为方框中的问号")}));
        const QString selection =
            over.dialog.summary().findChild<QLabel*>(QStringLiteral("exhibit_selection"))->text();
        QVERIFY2(selection.contains(QStringLiteral("src/b.c（与 src/a.c 相同）")), qPrintable(selection));
    }

    // Each item is whole in its tooltip, and none is left in English alone.
    void warning_items_have_their_text_as_tooltip_and_are_chinese() {
        const TempDir dir;
        dir.write("main.c", "const char* mark = \"\xF3\xB0\x80\x80\";\n");
        dir.write("src/data.c", std::string("int a;\n\x00\x01\xFF\xFE\x80\x00junk\xC3\n"sv));
        dir.write("src/borrowed.c", "// SPDX-License-Identifier: MIT\nint b;\n");
        dir.write("src/mail.c", "const char* mail = \"zhang.san@example.com\";\n");
        DialogOver over(dir);
        QVERIFY(over.dialog.generate_and_wait());
        auto* list = warning_list(over.dialog);
        QCOMPARE(list->count(), 4);
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem* item = list->item(i);
            QCOMPARE(item->toolTip(), item->text());
            const bool ascii_only = std::ranges::all_of(
                item->text(), [](QChar character) { return character.unicode() < 0x80; });
            QVERIFY2(!ascii_only, qPrintable(item->text()));
        }
    }

    // Past the first eight, the characters no font has are counted, not named.
    void missing_fonts_name_the_first_characters_and_count_the_rest() {
        const TempDir dir;
        QString marks;
        QStringList named;
        for (char32_t mark = 0xF0000; mark < 0xF000A; ++mark) {
            const QString character = QString::fromUcs4(&mark, 1);
            marks += character;
            if (named.size() < 8) {
                named << QStringLiteral("U+%1 ").arg(static_cast<uint>(mark), 0, 16).toUpper() +
                             character;
            }
        }
        dir.write("main.c", "const char* marks = \"" + marks.toStdString() + "\";\n");
        DialogOver over(dir);
        over.dialog.set_checked(QStringLiteral("write_docx"), false);
        QVERIFY(over.dialog.generate_and_wait());
        QCOMPARE(warning_items(over.dialog),
                 QStringList{QString::fromStdString(dir.at("code.pdf")) +
                             QStringLiteral("：10 个字符没有字体能显示（") +
                             named.join(QStringLiteral("、")) +
                             QStringLiteral(" 及另外 2 个），每个都显示为方框中的问号")});
    }

    // One item per file and kind: its count, its pages and its lines, the lines' ranges cut
    // short past ten.
    void personal_data_is_one_item_per_file_and_kind_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        const auto one_line = [](const char* line) {
            return QString::fromUtf8("int a;\n") + QString::fromUtf8(line) + u'\n';
        };
        QTest::newRow("e-mail address")
            << one_line("const char* mail = \"zhang.san@example.com\";")
            << QStringList{QStringLiteral("src/secret.c：电子邮件地址 1 处，第 1 页，第 2 行")};
        QTest::newRow("phone number")
            << one_line("long phone = 13812345678;")
            << QStringList{QStringLiteral("src/secret.c：电话号码 1 处，第 1 页，第 2 行")};
        QTest::newRow("private key")
            << one_line("const char* key = \"-----BEGIN RSA PRIVATE KEY-----\";")
            << QStringList{QStringLiteral("src/secret.c：私钥 1 处，第 1 页，第 2 行")};
        QTest::newRow("access token")
            << one_line("const char* id = \"AKIAIOSFODNN7EXAMPLE\";")
            << QStringList{QStringLiteral("src/secret.c：访问令牌 1 处，第 1 页，第 2 行")};
        QTest::newRow("password")
            << one_line("const char* password = \"hunter22\";")
            << QStringList{QStringLiteral("src/secret.c：密码或密钥 1 处，第 1 页，第 2 行")};
        QTest::newRow("two kinds in one file")
            << one_line("long phone = 13812345678; const char* mail = \"zhang.san@example.com\";")
            << QStringList{QStringLiteral("src/secret.c：电子邮件地址 1 处，第 1 页，第 2 行"),
                           QStringLiteral("src/secret.c：电话号码 1 处，第 1 页，第 2 行")};
        QTest::newRow("twelve scattered lines")
            << QString::fromStdString(
                   numbered_lines(30, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24}, phone_line))
            << QStringList{QStringLiteral(
                   "src/secret.c：电话号码 12 处，第 1 页，第 2、4、6、8、10、12、14、16、18、20、… 行")};
    }

    void personal_data_is_one_item_per_file_and_kind() {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        const TempDir dir;
        dir.write("main.c", "int main(void) { return 0; }\n");
        dir.write("src/secret.c", text.toStdString());
        DialogOver over(dir);
        over.write_nothing();
        QVERIFY(over.dialog.generate_and_wait());
        QCOMPARE(warning_items(over.dialog), expected);
    }

    // A run that fails shows nothing of the good run before it; the next good run shows its
    // own results, and "无" when it has nothing to warn of.
    void results_of_an_earlier_run_go_when_a_run_starts() {
        const TempDir dir;
        dir.write("main.c", "int main(void) { return 0; }\n");
        dir.write("src/mail.c", "const char* mail = \"zhang.san@example.com\";\n");
        DialogOver over(dir);
        QVERIFY(over.dialog.generate_and_wait());
        QVERIFY(over.dialog.summary().isVisible());
        QVERIFY(over.dialog.preview().isVisible());
        QCOMPARE(warning_items(over.dialog).size(), 1);

        std::filesystem::remove(dir.at("main.c"));
        std::filesystem::remove(dir.at("src/mail.c"));
        QVERIFY(over.dialog.generate_and_wait());
        QCOMPARE(over.dialog.boxes.size(), std::size_t{1});
        QVERIFY(!over.dialog.summary().isVisible());
        QVERIFY(!over.dialog.preview().isVisible());
        QCOMPARE(over.dialog.preview().page_count(), 0);
        QVERIFY(!over.dialog.summary()
                     .findChild<QLabel*>(QStringLiteral("written_files"))
                     ->isVisible());

        dir.write("main.c", "int main(void) { return 1; }\n");
        QVERIFY(over.dialog.generate_and_wait());
        QVERIFY(over.dialog.summary().isVisible());
        QVERIFY(over.dialog.preview().isVisible());
        QCOMPARE(over.dialog.preview().page_count(), 1);
        QCOMPARE(warning_items(over.dialog), QStringList{QStringLiteral("无")});
    }

    void selection_section_shows_what_the_rules_left_out_and_what_was_converted() {
        const TempDir dir;
        dir.write("main.c", "int main(void) { return 0; }\n");
        dir.write("node_modules/x/index.js", "module.exports = 1;\n");
        dir.write("tests/test_a.py", "def test_a():\n    assert True\n");
        // "你好世界" in GB18030.
        dir.write("gbk.c", "const char* s = \"\xc4\xe3\xba\xc3\xca\xc0\xbd\xe7\";\n");
        DialogOver over(dir);
        over.write_nothing();
        QVERIFY(over.dialog.generate_and_wait());
        const QString selection =
            over.dialog.summary().findChild<QLabel*>(QStringLiteral("exhibit_selection"))->text();
        for (const QString& part : {QStringLiteral("按规则排除 2 个文件或文件夹："),
                                    QStringLiteral("测试：1 个"),
                                    QStringLiteral("依赖和构建文件夹：1 个"),
                                    QStringLiteral("gbk.c（GB18030）")}) {
            QVERIFY2(selection.contains(part), qPrintable(selection));
        }
    }

    void summary_gives_the_order_the_entry_and_the_roles_on_the_pages() {
        const TempDir dir;
        dir.write("static/site.css", "body { margin: 0; }\n");
        dir.write("app/views.py", "def index():\n    return 1\n");
        dir.write("run.py", "import app\nif __name__ == \"__main__\":\n    app.run()\n");
        DialogOver over(dir);
        over.write_nothing();
        QVERIFY(over.dialog.generate_and_wait());
        const auto text = [&](const char* name) {
            return over.dialog.summary().findChild<QLabel*>(QString::fromLatin1(name))->text();
        };
        QCOMPARE(text("first_file"), QStringLiteral("run.py（按内容识别出的程序入口）"));
        QVERIFY2(text("exhibit_order").startsWith(QStringLiteral("程序顺序")),
                 qPrintable(text("exhibit_order")));
        QCOMPARE(text("page_roles"), QStringLiteral("第 1 页：程序逻辑 2 个文件，样式 1 个文件"));
    }

    void copy_puts_the_program_size_on_the_clipboard() {
        const TempDir dir;
        write_program(dir, 1, 7);
        DialogOver over(dir);
        QVERIFY(over.dialog.generate_and_wait());
        QApplication::clipboard()->clear();
        over.dialog.click(QStringLiteral("copy_program_size"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("14"));
    }

    void preview_shows_the_pages_of_the_pdf() {
        const TempDir dir;
        write_program(dir, 2, 60);
        DialogOver over(dir);
        QVERIFY(over.dialog.generate_and_wait());
        const auto& lines = over.dialog.worker().exhibit()->lines();
        const velloran::gui::ExhibitPreview& preview = over.dialog.preview();
        QVERIFY(preview.isVisible());
        QCOMPARE(preview.page_count(), velloran::testing::pdf_page_count(dir.at("code.pdf")));
        QCOMPARE(preview.page_count(), 4);
        QVERIFY(!preview.findChild<QLabel*>(QStringLiteral("page_image"))->pixmap().isNull());
        QCOMPARE(preview.page_text(0), page_of(lines, 0));
        QCOMPARE(preview.page_text(0).count(u'\n'), 49);
        QCOMPARE(preview.page_text(3), page_of(lines, 3));
        QCOMPARE(preview.page_sources(0),
                 QStringList{QStringLiteral("main.c（程序逻辑）：第 1–50 行")});
        QCOMPARE(preview.page_sources(1),
                 (QStringList{QStringLiteral("main.c（程序逻辑）：第 51–60 行"),
                              QStringLiteral("src/part_1.c（程序逻辑）：第 1–40 行")}));
    }

    // A deep path is shortened in its middle to the list's width; the tooltip and the
    // sources the preview gives keep all of it.
    void page_sources_elide_long_paths_in_the_middle() {
        const TempDir dir;
        const std::string deep = "src/" + std::string(30, 'a') + "/" + std::string(30, 'b') + "/" +
                                 std::string(30, 'c') + "/deep.c";
        dir.write("main.c", "int main(void) { return 0; }\n");
        dir.write(deep, "int deep = 1;\n");
        DialogOver over(dir);
        over.write_nothing();
        QVERIFY(over.dialog.generate_and_wait());
        const QString full = QString::fromStdString(deep) + QStringLiteral("（程序逻辑）：第 1 行");
        QCOMPARE(over.dialog.preview().page_sources(0),
                 (QStringList{QStringLiteral("main.c（程序逻辑）：第 1 行"), full}));
        auto* list = over.dialog.preview().findChild<QListWidget*>(QStringLiteral("page_sources"));
        QCOMPARE(list->textElideMode(), Qt::ElideMiddle);
        const QListWidgetItem* item = list->item(1);
        QCOMPARE(item->text(), full);
        QCOMPARE(item->toolTip(), full);
        // The row is no wider than the list, so the text is elided rather than cut off.
        QVERIFY(list->fontMetrics().horizontalAdvance(full) > list->viewport()->width());
        QVERIFY(list->visualItemRect(item).right() <= list->viewport()->width());
    }

    void preview_pages_through_the_exhibit() {
        const TempDir dir;
        write_program(dir, 2, 60);
        DialogOver over(dir);
        QVERIFY(over.dialog.generate_and_wait());
        const velloran::gui::ExhibitPreview& preview = over.dialog.preview();
        QCOMPARE(preview.current_page(), 0);
        const struct {
            const char* button;
            int page;
        } steps[] = {{"next_page", 1}, {"next_page", 2}, {"previous_page", 1},
                     {"last_page", 3}, {"next_page", 3}, {"first_page", 0}};
        for (const auto& step : steps) {
            if (auto* button = preview.findChild<QPushButton*>(step.button); button->isEnabled()) {
                QTest::mouseClick(button, Qt::LeftButton);
            }
            QCOMPARE(preview.current_page(), step.page);
        }
    }

    void fit_shows_the_whole_page_and_real_size_scrolls() {
        const TempDir dir;
        write_program(dir, 1, 10);
        DialogOver over(dir);
        QVERIFY(over.dialog.generate_and_wait());
        const auto* view = over.dialog.preview().findChild<velloran::gui::PageView*>();
        auto* fit = over.dialog.preview().findChild<QPushButton*>(QStringLiteral("fit_page"));
        QVERIFY(fit->isChecked());
        const auto* page = over.dialog.preview().findChild<QLabel*>(QStringLiteral("page_image"));
        const auto fits = [&] {
            const QSize shown = page->pixmap().deviceIndependentSize().toSize();
            return shown.width() <= view->viewport()->width() &&
                   shown.height() <= view->viewport()->height();
        };
        QVERIFY(fits());
        QTest::mouseClick(fit, Qt::LeftButton);
        QCOMPARE(view->scale(), view->logicalDpiX() / 72.0);
        QTest::mouseClick(fit, Qt::LeftButton);
        QVERIFY(fits());
    }

    // Enter in the page number goes to the page and starts no run.
    void page_number_entry_goes_to_its_page() {
        const TempDir dir;
        write_program(dir, 2, 60);
        DialogOver over(dir);
        QVERIFY(over.dialog.generate_and_wait());
        auto* number = over.dialog.preview().findChild<QAbstractSpinBox*>(QStringLiteral("page_number"));
        QCOMPARE(number->text(), QStringLiteral("第 1 / 4 页"));
        QSignalSpy finished(&over.dialog.worker(), &ExhibitWorker::finished);
        number->setFocus();
        number->selectAll();
        QTest::keyClicks(number, QStringLiteral("3"));
        QTest::keyClick(number, Qt::Key_Return);
        QCOMPARE(over.dialog.preview().current_page(), 2);
        QCOMPARE(number->text(), QStringLiteral("第 3 / 4 页"));
        QVERIFY(!over.dialog.worker().is_running());
        QCOMPARE(finished.size(), 0);
    }

    void a_large_program_gives_its_first_and_last_thirty_pages() {
        const TempDir dir;
        write_program(dir, 40, 100);
        DialogOver over(dir);
        over.write_nothing();
        QVERIFY(over.dialog.generate_and_wait());
        const auto& lines = over.dialog.worker().exhibit()->lines();
        QCOMPARE(over.dialog.preview().page_count(), 60);
        QCOMPARE(over.dialog.summary().findChild<QLabel*>(QStringLiteral("written_files"))->text(),
                 QStringLiteral("未保存文件（只预览）"));
        QCOMPARE(over.dialog.preview().page_text(59), page_of(lines, 59));
        auto* pages = over.dialog.summary().findChild<QLabel*>(QStringLiteral("exhibit_pages"));
        QCOMPARE(pages->text(),
                 QStringLiteral("共 60 页：前 30 页为打印行 1–1500，后 30 页为打印行 2601–4100"));
    }
};

VELLORAN_WINDOW_TEST_MAIN(ExhibitResultsTest)
#include "exhibit_results_test.moc"
