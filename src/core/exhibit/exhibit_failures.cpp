#include "exhibit/exhibit_failures.hpp"

#include <filesystem>
#include <optional>
#include <utility>

#include "platform/native_path.hpp"

namespace velloran::exhibit {
namespace {

using Kind = RunFailure::Kind;

struct LeftOut {
    selection::ExclusionRule rule;
    std::string folder;  // the folder left out that holds the file, or empty for the file itself
};

std::string normal_form(const std::string& path) {
    return text_of_path(path_of_text(path).lexically_normal());
}

bool holds(const std::string& folder, const std::string& path) {
    return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

std::optional<LeftOut> left_out(const std::string& path, const selection::SelectionTally& tally) {
    for (const selection::RuleTally& rule : tally.rules()) {
        for (const selection::ExcludedPath& excluded : rule.paths) {
            const std::string form = normal_form(excluded.path);
            if (!excluded.is_folder && form == path) return LeftOut{rule.rule, {}};
            if (excluded.is_folder && holds(form, path)) return LeftOut{rule.rule, form};
        }
    }
    return std::nullopt;
}

// What the command line's user does to have the file back.
std::string option_hint(const selection::ExclusionRule& rule) {
    using RuleKind = selection::ExclusionRule::Kind;
    if (rule.kind == RuleKind::test) return "use --include-tests or --include-all";
    if (rule.kind == RuleKind::user_pattern) return "leave that --exclude pattern out";
    return "use --include-all";
}

RunError refused(RunFailure failure, const std::string& why) {
    failure.message = "cannot put \"" + failure.path + "\" first: " + why;
    return RunError(std::move(failure));
}

}  // namespace

RunError no_source_lines(const std::string& source_root) {
    return RunError({.kind = Kind::no_source_lines,
                     .path = source_root,
                     .message = "no source lines found in \"" + source_root + "\""});
}

RunError first_file_refusal(const std::string& named, const std::string& path,
                            const selection::SelectionTally& tally) {
    if (const auto out = left_out(path, tally)) {
        const std::string rule = "the rule \"" + out->rule.name() + "\" left ";
        return refused({.kind = Kind::first_file_left_out,
                        .path = named,
                        .folder = out->folder,
                        .rule = out->rule},
                       (out->folder.empty() ? rule + "it out"
                                            : rule + "out the folder \"" + out->folder +
                                                  "\" that holds it") +
                           "; " + option_hint(out->rule));
    }
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return refused({.kind = Kind::first_file_missing, .path = named},
                       "there is no such file in the project folder");
    }
    return refused({.kind = Kind::first_file_not_source, .path = named},
                   "it is not one of the project's source files");
}

}  // namespace velloran::exhibit
