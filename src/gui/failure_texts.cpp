#include "failure_texts.hpp"

#include <optional>

#include "configuration_failure_texts.hpp"
#include "failure_words.hpp"
#include "fault_texts.hpp"
#include "selection_texts.hpp"

namespace velloran::gui {
namespace {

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
        return QStringLiteral("无法保存%1：文件夹%2不存在。").arg(file, folder);
    case Kind::save_cannot_create:
        return QStringLiteral("无法保存%1：无法在文件夹%2中创建文件，%3。")
            .arg(file, folder, fault_words(failure));
    case Kind::save_no_free_name:
        return QStringLiteral("无法保存%1：在文件夹%2中找不到可用的临时文件名。").arg(file, folder);
    default:
        return QStringLiteral("无法保存%1：%2。").arg(file, fault_words(failure));
    }
}

QString source_text(const RunFailure& failure) {
    const QString file = quoted(failure.path);
    switch (failure.kind) {
    case Kind::source_cannot_open:
        return QStringLiteral("无法打开源文件%1：%2。").arg(file, fault_words(failure));
    case Kind::source_changed:
        return QStringLiteral("源文件%1在生成过程中被改动，请等它不再变化后重新生成。").arg(file);
    case Kind::source_not_utf8:
        return QStringLiteral("源文件%1不是有效的 UTF-8 文本："
                              "问题在第 %2 行、字节偏移 %3 处（%4）。")
            .arg(file, number_text(failure.line), number_text(failure.column),
                 QString::fromStdString(failure.reason));
    default:
        return QStringLiteral("无法读取源文件%1：%2。").arg(file, fault_words(failure));
    }
}

// What the dialog's user does to have the file back: the switches are the dialog's own.
QString remedy(const std::optional<selection::ExclusionRule>& rule) {
    using RuleKind = selection::ExclusionRule::Kind;
    if (rule && rule->kind == RuleKind::user_pattern) {
        return QStringLiteral("去掉这一排除模式后可以选它");
    }
    if (rule && rule->kind == RuleKind::test) {
        return QStringLiteral("勾选“保留测试文件”或“包含全部文件”后可以选它");
    }
    return QStringLiteral("勾选“包含全部文件”后可以选它");
}

QString left_out_text(const RunFailure& failure) {
    const QString rule =
        failure.rule ? quoted(rule_name(*failure.rule)) : QStringLiteral("一条");
    const QString by_whom =
        failure.folder.empty()
            ? QStringLiteral("它被%1规则排除在外").arg(rule)
            : QStringLiteral("它所在的文件夹%1被%2规则排除在外").arg(quoted(failure.folder), rule);
    return QStringLiteral("无法把%1放在最前：%2；%3。")
        .arg(quoted(failure.path), by_whom, remedy(failure.rule));
}

QString exhibit_text(const RunFailure& failure) {
    const QString path = quoted(failure.path);
    switch (failure.kind) {
    case Kind::no_source_lines:
        return QStringLiteral(
                   "在%1中没有找到源代码行。源文件指 velloran 识别的语言的文件，默认不含依赖和构建"
                   "文件夹、锁文件、测试、生成或压缩的文件、文档、工具配置以及 git 忽略的文件；"
                   "空行和注释行也不计入。")
            .arg(path);
    case Kind::first_file_missing:
        return QStringLiteral("无法把%1放在最前：项目目录中没有这个文件。").arg(path);
    case Kind::first_file_not_source:
        return QStringLiteral(
                   "无法把%1放在最前：它不是项目的源文件（源文件指 velloran 识别的语言的文件）。")
            .arg(path);
    default:
        return left_out_text(failure);
    }
}

QString out_of_memory_text(const RunFailure& failure) {
    if (failure.path.empty()) return QStringLiteral("内存不足，运行未能完成。");
    return QStringLiteral("处理%1时内存不足，运行未能完成。").arg(quoted(failure.path));
}

QString project_folder_text(const RunFailure& failure) {
    const QString fault =
        failure.folder_fault ? folder_fault_words(*failure.folder_fault) : QStringLiteral("不可用");
    return QStringLiteral("项目目录%1%2。").arg(quoted(failure.path), fault);
}

QString other_text(const RunFailure& failure) {
    return QStringLiteral("运行未能完成。详细信息：%1")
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
        return QStringLiteral("无法生成 Word 文档（%1）。")
            .arg(QString::fromStdString(failure.message));
    }
    return other_text(failure);
}

QString failure_text(const std::exception& failure) { return failure_text(failure_of(failure)); }

}  // namespace velloran::gui
