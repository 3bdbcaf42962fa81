#pragma once

#include <QFont>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The window's widgets, each made with its object name, its text and the window's font, and
// sized as it asks unless said otherwise. The parent owns every widget made here.
namespace velloran::gui {

// Arial 12 points, bold for the start button. Where Arial is missing, the font system picks
// its stand-in (Liberation Sans has the same metrics).
QFont window_font(bool bold = false);

QLabel* make_label(QWidget& parent, const QString& name, const QString& text);
// An entry `characters` average characters wide, holding `text`.
QLineEdit* make_entry(QWidget& parent, const QString& name, int characters,
                      const QString& text = {});
QPushButton* make_button(QWidget& parent, const QString& name, const QString& text);
QCheckBox* make_check_box(QWidget& parent, const QString& name, const QString& text);

}  // namespace velloran::gui
