#pragma once

#include <QString>

class QLineEdit;

namespace velloran::gui {

// An entry that holds the dialog's own suggestion until the user puts other text there,
// by typing or through a chooser; from then on it is the user's.
class SuggestedEntry {
public:
    // The entry's text as it stands counts as the dialog's suggestion.
    explicit SuggestedEntry(QLineEdit& entry);

    QString text() const;
    bool changed_by_user() const;
    bool is_blank() const { return text().trimmed().isEmpty(); }
    // Puts `text` in the entry as the dialog's new suggestion.
    void suggest(const QString& text);

private:
    QLineEdit* entry_;
    QString suggestion_;
};

}  // namespace velloran::gui
