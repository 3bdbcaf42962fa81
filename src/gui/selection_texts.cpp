#include "selection_texts.hpp"

#include <QCoreApplication>
#include <QStringList>

#include "exhibit/exhibit.hpp"
#include "selection/exclusion_rule.hpp"
#include "selection/selection_tally.hpp"

namespace velloran::gui {
namespace {

// The translator's context for the summary's selection section.
class SelectionTexts {
    Q_DECLARE_TR_FUNCTIONS(SelectionTexts)
};

}  // namespace

QString rule_name(const selection::ExclusionRule& rule) {
    using Kind = selection::ExclusionRule::Kind;
    switch (rule.kind) {
    case Kind::user_pattern:
        return QStringLiteral("--exclude ") + QString::fromStdString(rule.pattern);
    case Kind::dependency_folder:
        return SelectionTexts::tr("dependency and build folders");
    case Kind::lock_file:
        return SelectionTexts::tr("lock files");
    case Kind::minified_name:
        return SelectionTexts::tr("minified files (by name)");
    case Kind::test:
        return SelectionTexts::tr("tests");
    case Kind::git_ignore:
        return SelectionTexts::tr("files git ignores");
    case Kind::tool_configuration:
        return SelectionTexts::tr("tool configuration");
    case Kind::documentation:
        return SelectionTexts::tr("documentation");
    case Kind::mock_data:
        return SelectionTexts::tr("mock data");
    case Kind::library:
        return SelectionTexts::tr("third-party libraries");
    case Kind::database_dump:
        return SelectionTexts::tr("database dumps");
    case Kind::translation_table:
        return SelectionTexts::tr("translation tables");
    case Kind::notice_of_another:
        return SelectionTexts::tr("files under another's copyright notice");
    case Kind::not_text:
        return SelectionTexts::tr("files that are not text");
    case Kind::minified_content:
        return SelectionTexts::tr("minified files (by content)");
    case Kind::generated:
        return SelectionTexts::tr("generated files");
    }
    return QString::fromStdString(rule.name());
}

QString excluded_text(const exhibit::Exhibit& exhibit) {
    const selection::SelectionTally tally =
        exhibit.selection_tally().in_fixed_order();
    if (tally.empty()) return {};
    QStringList lines{
        SelectionTexts::tr("Files or folders left out by the rules (%1):").arg(tally.total())};
    for (const selection::RuleTally& rule : tally.rules()) {
        //: %1 is a rule's name, %2 how many files and folders it left out.
        lines << SelectionTexts::tr("%1: %2").arg(rule_name(rule.rule)).arg(rule.count());
    }
    return lines.join(u'\n');
}

QString decoded_text(const exhibit::Exhibit& exhibit) {
    QStringList lines;
    for (const FileInfo& file : exhibit.files()) {
        if (file.source_encoding().empty()) continue;
        lines << SelectionTexts::tr("%1 (%2)")
                     .arg(QString::fromStdString(exhibit.project_relative(file.file_path())),
                          QString::fromStdString(file.source_encoding()));
    }
    if (lines.isEmpty()) return {};
    return SelectionTexts::tr("Files converted to UTF-8 from another encoding (%1):")
               .arg(lines.size()) +
           u'\n' + lines.join(u'\n');
}

}  // namespace velloran::gui
