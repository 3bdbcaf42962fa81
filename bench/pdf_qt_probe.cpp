// The same exhibit pages drawn with Qt's QPdfWriter and QPainter, each character at its
// column as the cairo writer places it: the alternative the PDF library was weighed against
// (see README.md). Usage: bench_pdf_qt PAGES FILE; prints the seconds the writing took.
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include <chrono>
#include <cstdio>
#include <string>

#include "exhibit_sample.hpp"
#include "layout/column_width.hpp"

namespace {

constexpr double column_advance = 1229.0 / 2048.0 * 10;
constexpr double left_margin = 822 / 20.0;
constexpr double top_margin = 1349 / 20.0;

void draw_line(QPainter& painter, const QString& text, double baseline, const QFont& latin,
               const QFont& east_asian) {
    int column = 0;
    for (const char32_t character : text.toUcs4()) {
        const int width = velloran::layout::column_width(character);
        painter.setFont(width == 2 ? east_asian : latin);
        painter.drawText(QPointF(left_margin + column * column_advance, baseline),
                         QString::fromUcs4(&character, 1));
        column += width;
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) return 2;
    const auto exhibit = velloran::bench::sample_exhibit(std::stoul(argv[1]));
    const auto start = std::chrono::steady_clock::now();
    QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(72);
    writer.setTitle("软件 V1.0");
    writer.setCreator("velloran");
    QFont latin("Liberation Mono");
    latin.setPointSizeF(10);
    QFont east_asian("WenQuanYi Micro Hei");
    east_asian.setPointSizeF(2 * column_advance);
    QPainter painter(&writer);
    for (std::size_t i = 0; i < exhibit.lines.size(); ++i) {
        if (i > 0 && i % 50 == 0) writer.newPage();
        const double baseline = top_margin + static_cast<double>(i % 50) * 14 + 10.65;
        draw_line(painter, QString::fromStdString(exhibit.lines[i].text), baseline, latin, east_asian);
    }
    painter.end();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("%.3f\n", took.count());
}
