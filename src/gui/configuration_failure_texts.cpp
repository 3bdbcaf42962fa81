/*
 * Words a configuration file's failure as a translated sentence. configuration_failure_text
 * chooses the wording by the failure's kind and hands the kinds that need more work to helpers,
 * which fill the numbered places from the failure's fields. The helpers for wrong values and
 * entries look up what the key accepts and fall back to a vaguer sentence when they have no words
 * for it.
 */
#include "configuration_failure_texts.hpp"

#include <QCoreApplication>

#include "failure_words.hpp"
#include "fault_texts.hpp"

namespace velloran::gui {
namespace {

// The translator's context for the configuration file's failures.
class ConfigurationFailureTexts {
    // Gives the class a static tr() that the free functions here call. The class name is the
    // context under which translations are looked up, so renaming the class detaches the existing
    // ones.
    Q_DECLARE_TR_FUNCTIONS(ConfigurationFailureTexts)
};

using Kind = RunFailure::Kind;

// What the key takes, as the core's settings read it; empty for a key of no known setting.
QString expected_value(const std::string& key) {
    if (key == "source_root") return ConfigurationFailureTexts::tr("a text naming a folder");
    if (key == "ignore") return ConfigurationFailureTexts::tr("an array of path texts");
    if (key == "filters") {
        return ConfigurationFailureTexts::tr("an array of extensions (such as \".go\")");
    }
    if (key == "lines_to_extract") {
        return ConfigurationFailureTexts::tr("a number, or a text of decimal digits");
    }
    // Empty is the signal on which wrong_value_text leaves out what the key accepts.
    return {};
}

// Only "ignore" has words for its entries. For another key, "filters" included, the empty result
// leads wrong_entry_text to its general sentence.
QString expected_entry(const std::string& key) {
    return key == "ignore" ? ConfigurationFailureTexts::tr("a text naming a path") : QString();
}

// "（现为 the text "all"）": the value as the core describes it, in English.
QString present_value(const RunFailure& failure) {
    //: Ends a sentence on a wrong value; %1 is the value as read, in English.
    return ConfigurationFailureTexts::tr(" (now %1)").arg(QString::fromStdString(failure.value));
}

QString wrong_value_text(const RunFailure& failure) {
    const QString file = quoted(failure.path);
    const QString key = quoted(failure.key);
    const QString expected = expected_value(failure.key);
    if (expected.isEmpty()) {
        return ConfigurationFailureTexts::tr(
                   "The value of %2 in the configuration file %1 is not usable%3.")
            .arg(file, key, present_value(failure));
    }
    // arg() with several strings fills all places in one pass, so a file name or value that itself
    // contains "%3" stays as it is; chained calls would replace inside it. For "lines_to_extract"
    // holding the text "all", the sentence ends: must be a number, or a text of decimal digits
    // (now the text "all").
    return ConfigurationFailureTexts::tr(
               "The value of %2 in the configuration file %1 must be %3%4.")
        .arg(file, key, expected, present_value(failure));
}

QString wrong_entry_text(const RunFailure& failure) {
    const QString file = quoted(failure.path);
    const QString key = quoted(failure.key);
    // Here failure.number is the entry's number in the array; config_nested_too_deep uses the same
    // field for its limit on levels.
    const QString entry = number_text(failure.number);
    const QString expected = expected_entry(failure.key);
    if (expected.isEmpty()) {
        return ConfigurationFailureTexts::tr(
                   "Entry %3 of %2 in the configuration file %1 is not usable%4.")
            .arg(file, key, entry, present_value(failure));
    }
    // The expectation takes %4 and moves the present value to %5, which is %4 in the sentence
    // above. The arguments must follow these numbers, not the order in which the places appear.
    return ConfigurationFailureTexts::tr(
               "Entry %3 of %2 in the configuration file %1 must be %4%5.")
        .arg(file, key, entry, expected, present_value(failure));
}

// "第 3 行第 9 列".
QString position_text(const RunFailure& failure) {
    return ConfigurationFailureTexts::tr("line %1, column %2")
        .arg(number_text(failure.line), number_text(failure.column));
}

// `what` arrives already translated and must read on from the file name, as both callers' phrases
// do.
QString syntax_text(const RunFailure& failure, const QString& what) {
    //: %2 is what is wrong, such as "is not valid JSON"; %3 the line and column; %4 the reader's
    //: own account, in English.
    return ConfigurationFailureTexts::tr("The configuration file %1 %2: the fault is at %3 (%4).")
        .arg(quoted(failure.path), what, position_text(failure),
             QString::fromStdString(failure.reason));
}

QString source_folder_text(const RunFailure& failure) {
    // The fault may be unclassified; the stand-by words have the same form, so that they complete
    // the same sentence.
    const QString fault = failure.folder_fault ? folder_fault_words(*failure.folder_fault)
                                               : ConfigurationFailureTexts::tr("is not usable");
    //: %3 is what is wrong with the folder, such as "does not exist".
    return ConfigurationFailureTexts::tr(
               "The folder %2 that \"source_root\" in the configuration file %1 points to %3.")
        .arg(quoted(failure.path), quoted(failure.folder), fault);
}

}  // namespace

QString configuration_failure_text(const RunFailure& failure) {
    const QString file = quoted(failure.path);
    switch (failure.kind) {
    case Kind::config_cannot_read:
        // A classified fault gets translated words; otherwise the failure's reason is shown as it
        // came.
        return ConfigurationFailureTexts::tr("Cannot read the configuration file %1: %2.")
            .arg(file, failure.file_fault ? file_fault_words(*failure.file_fault)
                                          : QString::fromStdString(failure.reason));
    case Kind::config_not_utf8:
        //: After the configuration file's name.
        return syntax_text(failure, ConfigurationFailureTexts::tr("is not UTF-8 text"));
    case Kind::config_not_json:
        return syntax_text(failure, ConfigurationFailureTexts::tr("is not valid JSON"));
    case Kind::config_number_too_large:
        return ConfigurationFailureTexts::tr(
                   "The number %2 in the configuration file %1 is too large to read.")
            .arg(file, QString::fromStdString(failure.value));
    case Kind::config_nested_too_deep:
        return ConfigurationFailureTexts::tr(
                   "The configuration file %1 nests arrays and objects more than %2 levels deep "
                   "(%3); the settings need only two.")
            .arg(file, number_text(failure.number), position_text(failure));
    case Kind::config_not_an_object:
        return ConfigurationFailureTexts::tr(
                   "The configuration file %1 must be one JSON object that holds the settings in "
                   "braces%2.")
            .arg(file, present_value(failure));
    case Kind::config_wrong_value:
        return wrong_value_text(failure);
    case Kind::config_wrong_entry:
        return wrong_entry_text(failure);
    case Kind::config_source_folder:
        return source_folder_text(failure);
    // Other kinds still get a sentence, built around the failure's own message. With this branch
    // in place, a compiler's usual switch warning does not point out a new kind that has no case
    // here.
    default:
        return ConfigurationFailureTexts::tr("The configuration file %1 is not usable (%2).")
            .arg(file, QString::fromStdString(failure.message));
    }
}

}  // namespace velloran::gui
