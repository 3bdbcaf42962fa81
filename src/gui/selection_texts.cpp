#include "selection_texts.hpp"

#include <QStringList>

#include "exhibit/exhibit.hpp"
#include "selection/exclusion_rule.hpp"
#include "selection/selection_tally.hpp"

namespace velloran::gui {

QString rule_name(const selection::ExclusionRule& rule) {
    using Kind = selection::ExclusionRule::Kind;
    switch (rule.kind) {
    case Kind::user_pattern:
        return QStringLiteral("--exclude ") + QString::fromStdString(rule.pattern);
    case Kind::dependency_folder:
        return QStringLiteral("依赖和构建文件夹");
    case Kind::lock_file:
        return QStringLiteral("锁文件");
    case Kind::minified_name:
        return QStringLiteral("压缩文件（按文件名）");
    case Kind::test:
        return QStringLiteral("测试");
    case Kind::git_ignore:
        return QStringLiteral("git 忽略的文件");
    case Kind::tool_configuration:
        return QStringLiteral("工具配置");
    case Kind::documentation:
        return QStringLiteral("文档");
    case Kind::mock_data:
        return QStringLiteral("模拟数据");
    case Kind::library:
        return QStringLiteral("第三方库");
    case Kind::database_dump:
        return QStringLiteral("数据库导出");
    case Kind::translation_table:
        return QStringLiteral("翻译表");
    case Kind::notice_of_another:
        return QStringLiteral("他人版权声明的文件");
    case Kind::not_text:
        return QStringLiteral("非文本文件");
    case Kind::minified_content:
        return QStringLiteral("压缩文件（按内容）");
    case Kind::generated:
        return QStringLiteral("生成的文件");
    }
    return QString::fromStdString(rule.name());
}

QString excluded_text(const exhibit::Exhibit& exhibit) {
    const selection::SelectionTally tally =
        exhibit.selection_tally().in_fixed_order();
    if (tally.empty()) return {};
    QStringList lines{QStringLiteral("按规则排除 %1 个文件或文件夹：").arg(tally.total())};
    for (const selection::RuleTally& rule : tally.rules()) {
        lines << QStringLiteral("%1：%2 个").arg(rule_name(rule.rule)).arg(rule.count());
    }
    return lines.join(u'\n');
}

QString decoded_text(const exhibit::Exhibit& exhibit) {
    QStringList lines;
    for (const FileInfo& file : exhibit.files()) {
        if (file.source_encoding().empty()) continue;
        lines << QStringLiteral("%1（%2）")
                     .arg(QString::fromStdString(exhibit.project_relative(file.file_path())),
                          QString::fromStdString(file.source_encoding()));
    }
    if (lines.isEmpty()) return {};
    return QStringLiteral("由其他编码转换为 UTF-8 的文件 %1 个：\n").arg(lines.size()) +
           lines.join(u'\n');
}

}  // namespace velloran::gui
