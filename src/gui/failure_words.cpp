#include "failure_words.hpp"

#include <QCoreApplication>

namespace velloran::gui {
namespace {

// The translator's context for the pieces the failure texts share.
class FailureWords {
    Q_DECLARE_TR_FUNCTIONS(FailureWords)
};

}  // namespace

QString quoted(const QString& text) {
    //: A path or name quoted in a sentence.
    return FailureWords::tr("\"%1\"").arg(text);
}

QString quoted(const std::string& text) { return quoted(QString::fromStdString(text)); }

QString number_text(std::uint64_t number) { return QString::number(number); }

}  // namespace velloran::gui
