#include "failure_texts.hpp"

#include <QCoreApplication>

#include <optional>

#include "configuration_failure_texts.hpp"
#include "failure_words.hpp"
#include "fault_texts.hpp"
#include "selection_texts.hpp"

namespace velloran::gui {
namespace {

// The translator's context for the failure box's texts.
class FailureTexts {
    Q_DECLARE_TR_FUNCTIONS(FailureTexts)
};

using Kind = RunFailure::Kind;

QString fault_words(const RunFailure& failure) {
    if (failure.file_fault) return file_fault_words(*failure.file_fault);
    return QString::fromStdString(failure.reason);
}

QString save_text(const RunFailure& failure) {
    const QString file = quoted(failure.path);
    const QString folder = quoted(failure.folder);
    switch (failure.kind) {
    case Kind::save_folder_missing:
        return FailureTexts::tr("Cannot save %1: the folder %2 does not exist.").arg(file, folder);
    case Kind::save_cannot_create:
        //: %3 is the system's refusal, such as "permission denied".
        return FailureTexts::tr("Cannot save %1: no file can be made in the folder %2, %3.")
            .arg(file, folder, fault_words(failure));
    case Kind::save_no_free_name:
        return FailureTexts::tr("Cannot save %1: no free temporary file name in the folder %2.")
            .arg(file, folder);
    default:
        return FailureTexts::tr("Cannot save %1: %2.").arg(file, fault_words(failure));
    }
}

QString source_text(const RunFailure& failure) {
    const QString file = quoted(failure.path);
    switch (failure.kind) {
    case Kind::source_cannot_open:
        return FailureTexts::tr("Cannot open the source file %1: %2.")
            .arg(file, fault_words(failure));
    case Kind::source_changed:
        return FailureTexts::tr(
                   "The source file %1 changed during the run. Wait until it no longer changes, "
                   "then run again.")
            .arg(file);
    case Kind::source_not_utf8:
        //: %4 is the core's own account of the bytes, in English.
        return FailureTexts::tr("The source file %1 is not valid UTF-8 text: "
                                "the fault is on line %2 at byte offset %3 (%4).")
            .arg(file, number_text(failure.line), number_text(failure.column),
                 QString::fromStdString(failure.reason));
    default:
        return FailureTexts::tr("Cannot read the source file %1: %2.")
            .arg(file, fault_words(failure));
    }
}

// What the dialog's user does to have the file back: the switches are the dialog's own.
QString remedy(const std::optional<selection::ExclusionRule>& rule) {
    using RuleKind = selection::ExclusionRule::Kind;
    if (rule && rule->kind == RuleKind::user_pattern) {
        return FailureTexts::tr("remove that exclusion pattern to choose it");
    }
    if (rule && rule->kind == RuleKind::test) {
        return FailureTexts::tr("tick \"Keep test files\" or \"Include all files\" to choose it");
    }
    return FailureTexts::tr("tick \"Include all files\" to choose it");
}

// Which rule left the file out, and whether it did so by the file's folder.
QString left_out_by(const RunFailure& failure) {
    if (failure.folder.empty()) {
        if (!failure.rule) return FailureTexts::tr("it is left out by a rule");
        //: %1 is the rule's name, as the selection's list names it.
        return FailureTexts::tr("it is left out by the rule %1")
            .arg(quoted(rule_name(*failure.rule)));
    }
    const QString folder = quoted(failure.folder);
    if (!failure.rule) return FailureTexts::tr("its folder %1 is left out by a rule").arg(folder);
    return FailureTexts::tr("its folder %1 is left out by the rule %2")
        .arg(folder, quoted(rule_name(*failure.rule)));
}

QString left_out_text(const RunFailure& failure) {
    const QString by_whom = left_out_by(failure);
    //: %1 is the file chosen to go first, %2 the rule that left it out, %3 what the user can do.
    return FailureTexts::tr("Cannot put %1 first: %2; %3.")
        .arg(quoted(failure.path), by_whom, remedy(failure.rule));
}

QString exhibit_text(const RunFailure& failure) {
    const QString path = quoted(failure.path);
    switch (failure.kind) {
    case Kind::no_source_lines:
        return FailureTexts::tr(
                   "No source code lines were found in %1. Source files are the files of the "
                   "languages velloran knows, by default without dependency and build folders, "
                   "lock files, tests, generated or minified files, documentation, tool "
                   "configuration and the files git ignores; blank and comment lines do not "
                   "count either.")
            .arg(path);
    case Kind::first_file_missing:
        return FailureTexts::tr("Cannot put %1 first: the project folder has no such file.")
            .arg(path);
    case Kind::first_file_not_source:
        return FailureTexts::tr("Cannot put %1 first: it is not one of the project's source files "
                                "(the files of the languages velloran knows).")
            .arg(path);
    default:
        return left_out_text(failure);
    }
}

QString out_of_memory_text(const RunFailure& failure) {
    if (failure.path.empty()) return FailureTexts::tr("Out of memory: the run could not finish.");
    return FailureTexts::tr("Out of memory while working on %1: the run could not finish.")
        .arg(quoted(failure.path));
}

QString project_folder_text(const RunFailure& failure) {
    const QString fault =
        //: After the project folder's name, when the system gave no reason.
        failure.folder_fault ? folder_fault_words(*failure.folder_fault)
                             : FailureTexts::tr("is not usable");
    //: %2 is what is wrong with the folder, such as "does not exist".
    return FailureTexts::tr("The project folder %1 %2.").arg(quoted(failure.path), fault);
}

QString other_text(const RunFailure& failure) {
    //: %1 is the failure's own message, in English.
    return FailureTexts::tr("The run could not finish. Details: %1")
        .arg(QString::fromStdString(failure.message));
}

}  // namespace

QString failure_text(const RunFailure& failure) {
    switch (failure.kind) {
    case Kind::other:
        return other_text(failure);
    case Kind::out_of_memory:
        return out_of_memory_text(failure);
    case Kind::save_folder_missing:
    case Kind::save_cannot_create:
    case Kind::save_no_free_name:
    case Kind::save_cannot_write:
        return save_text(failure);
    case Kind::source_cannot_open:
    case Kind::source_cannot_read:
    case Kind::source_changed:
    case Kind::source_not_utf8:
        return source_text(failure);
    case Kind::project_folder:
        return project_folder_text(failure);
    case Kind::config_cannot_read:
    case Kind::config_not_utf8:
    case Kind::config_not_json:
    case Kind::config_number_too_large:
    case Kind::config_nested_too_deep:
    case Kind::config_not_an_object:
    case Kind::config_wrong_value:
    case Kind::config_wrong_entry:
    case Kind::config_source_folder:
        return configuration_failure_text(failure);
    case Kind::no_source_lines:
    case Kind::first_file_missing:
    case Kind::first_file_not_source:
    case Kind::first_file_left_out:
        return exhibit_text(failure);
    case Kind::document_failed:
        return FailureTexts::tr("Cannot make the Word document (%1).")
            .arg(QString::fromStdString(failure.message));
    }
    return other_text(failure);
}

QString failure_text(const std::exception& failure) { return failure_text(failure_of(failure)); }

}  // namespace velloran::gui
