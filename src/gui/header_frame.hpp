#pragma once

class QCheckBox;
class QLineEdit;
class QWidget;

namespace velloran::gui {

// The widgets of the header frame that hold the header settings.
struct HeaderFields {
    QCheckBox* enabled_header = nullptr;
    QLineEdit* software_name = nullptr;
    QLineEdit* software_version = nullptr;
    QCheckBox* enabled_page_number = nullptr;
};

// Builds the labelled frame "页眉设置", 600 x 150 pixels at (20, 200) of `parent`, with its
// four-row grid: the header check box across both columns, then the software name, the
// software version and the page-number check box, each beside its label. Its widgets join
// the keyboard traversal in that order.
HeaderFields create_header_frame(QWidget& parent);

}  // namespace velloran::gui
