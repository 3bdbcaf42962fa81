#include "configuration_failure_texts.hpp"

#include "failure_words.hpp"
#include "fault_texts.hpp"

namespace velloran::gui {
namespace {

using Kind = RunFailure::Kind;

// What the key takes, as the core's settings read it; empty for a key of no known setting.
QString expected_value(const std::string& key) {
    if (key == "source_root") return QStringLiteral("指明文件夹的文本");
    if (key == "ignore") return QStringLiteral("由路径文本组成的数组");
    if (key == "filters") return QStringLiteral("由扩展名（如“.go”）组成的数组");
    if (key == "lines_to_extract") return QStringLiteral("数字，或写有十进制数字的文本");
    return {};
}

QString expected_entry(const std::string& key) {
    return key == "ignore" ? QStringLiteral("指明路径的文本") : QString();
}

// "（现为 the text "all"）": the value as the core describes it, in English.
QString present_value(const RunFailure& failure) {
    return QStringLiteral("（现为 %1）").arg(QString::fromStdString(failure.value));
}

QString wrong_value_text(const RunFailure& failure) {
    const QString file = quoted(failure.path);
    const QString key = quoted(failure.key);
    const QString expected = expected_value(failure.key);
    if (expected.isEmpty()) {
        return QStringLiteral("配置文件%1中%2的值不可用%3。")
            .arg(file, key, present_value(failure));
    }
    return QStringLiteral("配置文件%1中%2的值须是%3%4。")
        .arg(file, key, expected, present_value(failure));
}

QString wrong_entry_text(const RunFailure& failure) {
    const QString file = quoted(failure.path);
    const QString key = quoted(failure.key);
    const QString entry = number_text(failure.number);
    const QString expected = expected_entry(failure.key);
    if (expected.isEmpty()) {
        return QStringLiteral("配置文件%1中%2的第 %3 项不可用%4。")
            .arg(file, key, entry, present_value(failure));
    }
    return QStringLiteral("配置文件%1中%2的第 %3 项须是%4%5。")
        .arg(file, key, entry, expected, present_value(failure));
}

// "第 3 行第 9 列".
QString position_text(const RunFailure& failure) {
    return QStringLiteral("第 %1 行第 %2 列").arg(number_text(failure.line),
                                                 number_text(failure.column));
}

QString syntax_text(const RunFailure& failure, const QString& what) {
    return QStringLiteral("配置文件%1%2：问题在%3（%4）。")
        .arg(quoted(failure.path), what, position_text(failure),
             QString::fromStdString(failure.reason));
}

QString source_folder_text(const RunFailure& failure) {
    const QString fault =
        failure.folder_fault ? folder_fault_words(*failure.folder_fault) : QStringLiteral("不可用");
    return QStringLiteral("配置文件%1中的“source_root”指向的文件夹%2%3。")
        .arg(quoted(failure.path), quoted(failure.folder), fault);
}

}  // namespace

QString configuration_failure_text(const RunFailure& failure) {
    const QString file = quoted(failure.path);
    switch (failure.kind) {
    case Kind::config_cannot_read:
        return QStringLiteral("无法读取配置文件%1：%2。")
            .arg(file, failure.file_fault ? file_fault_words(*failure.file_fault)
                                          : QString::fromStdString(failure.reason));
    case Kind::config_not_utf8:
        return syntax_text(failure, QStringLiteral("不是 UTF-8 文本"));
    case Kind::config_not_json:
        return syntax_text(failure, QStringLiteral("不是有效的 JSON"));
    case Kind::config_number_too_large:
        return QStringLiteral("配置文件%1中的数字 %2 太大，无法读取。")
            .arg(file, QString::fromStdString(failure.value));
    case Kind::config_nested_too_deep:
        return QStringLiteral("配置文件%1的数组和对象嵌套超过 %2 层（%3）；设置只需两层。")
            .arg(file, number_text(failure.number), position_text(failure));
    case Kind::config_not_an_object:
        return QStringLiteral("配置文件%1须是一个用花括号括起设置的 JSON 对象%2。")
            .arg(file, present_value(failure));
    case Kind::config_wrong_value:
        return wrong_value_text(failure);
    case Kind::config_wrong_entry:
        return wrong_entry_text(failure);
    case Kind::config_source_folder:
        return source_folder_text(failure);
    default:
        return QStringLiteral("配置文件%1不可用（%2）。")
            .arg(file, QString::fromStdString(failure.message));
    }
}

}  // namespace velloran::gui
