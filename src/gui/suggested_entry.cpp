#include "suggested_entry.hpp"

#include <QLineEdit>

namespace velloran::gui {

SuggestedEntry::SuggestedEntry(QLineEdit& entry) : entry_(&entry), suggestion_(entry.text()) {}

QString SuggestedEntry::text() const { return entry_->text(); }

bool SuggestedEntry::changed_by_user() const { return text() != suggestion_; }

void SuggestedEntry::suggest(const QString& text) {
    suggestion_ = text;
    entry_->setText(text);
}

}  // namespace velloran::gui
