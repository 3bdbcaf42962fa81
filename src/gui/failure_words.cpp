#include "failure_words.hpp"

namespace velloran::gui {

QString quoted(const QString& text) { return u'“' + text + u'”'; }

QString quoted(const std::string& text) { return quoted(QString::fromStdString(text)); }

QString number_text(std::uint64_t number) { return QString::number(number); }

}  // namespace velloran::gui
