#include "header_frame.hpp"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "widgets.hpp"

namespace velloran::gui {
namespace {

// The translator's context for the header settings' frame.
class HeaderFrameTexts {
    Q_DECLARE_TR_FUNCTIONS(HeaderFrameTexts)
};

constexpr int entry_characters = 30;
constexpr auto left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr auto right = Qt::AlignRight | Qt::AlignVCenter;

// A label of the first column: clinging to the right of its cell so that the three colons
// line up, with 5 pixels beside it and 3 above and below.
void add_label(QGridLayout& grid, QWidget& frame, int row, const QString& name,
               const QString& text) {
    QLabel* label = make_label(frame, name, text);
    label->setContentsMargins(5, 3, 5, 3);
    grid.addWidget(label, row, 0, right);
}

}  // namespace

HeaderFields create_header_frame(QWidget& parent) {
    auto* frame = new QGroupBox(HeaderFrameTexts::tr("Header settings"), &parent);
    frame->setObjectName(QStringLiteral("header_frame"));
    frame->setFont(window_font());
    frame->move(20, 200);
    frame->setFixedSize(600, 150);

    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(15, 10, 15, 10);
    grid->setSpacing(0);
    // Rows and columns keep the size their widgets ask for; the slack of the fixed frame
    // stays below and to the right of the grid.
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    HeaderFields fields;
    fields.enabled_header =
        //: Puts the software's name, version and page numbers in the document's header.
        make_check_box(*frame, QStringLiteral("enabled_header"),
                       HeaderFrameTexts::tr("Use the header settings"));
    grid->addWidget(fields.enabled_header, 0, 0, 1, 2, left);

    add_label(*grid, *frame, 1, QStringLiteral("software_name_label"),
              HeaderFrameTexts::tr("Software name:"));
    fields.software_name = make_entry(*frame, QStringLiteral("software_name"), entry_characters);
    grid->addWidget(fields.software_name, 1, 1, left);

    add_label(*grid, *frame, 2, QStringLiteral("software_version_label"),
              HeaderFrameTexts::tr("Software version:"));
    fields.software_version =
        make_entry(*frame, QStringLiteral("software_version"), entry_characters);
    grid->addWidget(fields.software_version, 2, 1, left);

    add_label(*grid, *frame, 3, QStringLiteral("enabled_page_number_label"),
              HeaderFrameTexts::tr("Page numbers:"));
    fields.enabled_page_number =
        make_check_box(*frame, QStringLiteral("enabled_page_number"), QString());
    grid->addWidget(fields.enabled_page_number, 3, 1, left);
    return fields;
}

}  // namespace velloran::gui
