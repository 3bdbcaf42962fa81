/*
 * Merges the caller's settings with the project's configuration file and works out the whole line
 * count that ends a run. Construction copies the request, lets the configuration replace parts of
 * it, and derives the count last, from whichever limit won. An absent key leaves the caller's
 * value or the default alone, while a value of the wrong type throws and no object comes into
 * being. Whether the folders exist is not tested here but in require_folders, which has to be
 * called separately.
 */
#include "project_info.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "config/config_file.hpp"
#include "config/config_line.hpp"
#include "config/configuration_error.hpp"
#include "config/decimal_text.hpp"
#include "platform/folder_fault.hpp"
#include "platform/path_join.hpp"
#include "run_error.hpp"

namespace velloran {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view source_root_key = "source_root";
constexpr std::string_view ignore_key = "ignore";
constexpr std::string_view filters_key = "filters";
constexpr std::string_view limit_key = "lines_to_extract";

// The count that meets `limit`: the next whole number at or above it, compared exactly.
std::optional<std::uint64_t> whole_lines_needed(double limit) noexcept {
    // NaN has to go first: it compares false with everything, so it would pass both range tests
    // below and reach the cast, which is undefined for it.
    if (std::isnan(limit)) return std::nullopt;
    if (limit <= 0.0) return 0;
    // A limit of 2.5 becomes 3, so two lines do not meet it and the third does; 3.0 stays 3.
    const double needed = std::ceil(limit);
    // 2^64 is the first double too large for the 64-bit count, and casting it would be undefined.
    // Infinity leaves here too, as a limit no count meets.
    if (needed >= 0x1p64) return std::nullopt;
    return static_cast<std::uint64_t>(needed);
}

// The pointer leads into `config` and is valid only while that lives unchanged. Null means the key
// is absent; a key whose value is JSON null still gives a pointer, so the setters refuse it as a
// wrong type instead of skipping it.
const Json* member(const Json& config, std::string_view key) {
    const auto found = config.find(key);
    return found == config.end() ? nullptr : &*found;
}

}  // namespace

// Members are initialised in the order the class declares them, and text_decoding_ reads
// selection_, so selection_ must stay declared before it. The line count is computed in the body,
// after parse_config, because the configuration may have replaced the limit.
ProjectInfo::ProjectInfo(const RunRequest& request, const HeaderSettings& header,
                         double lines_to_extract, std::ostream& console)
    : lines_to_extract_(lines_to_extract),
      project_root_(request.project_root),
      software_name_(request.software_name),
      software_version_(request.software_version),
      header_(header),
      selection_(request.selection.value_or(selection::SelectionSettings{})),
      text_decoding_(selection_.detect_encoding ? TextDecoding::any_encoding
                                                : TextDecoding::utf8_only) {
    parse_config(console);
    lines_needed_ = whole_lines_needed(lines_to_extract_);
}

ProjectInfo::ProjectInfo(const RunSettings& settings, std::ostream& console)
    : ProjectInfo(settings.request, settings.header, settings.lines_to_extract, console) {}

std::string ProjectInfo::config_path() const {
    return path_join(project_root_, config_file_name);
}

// The root is set before the ignore entries because they are joined to it. The configuration line
// is printed and flushed before any value is checked, so it is already on the console when a
// setter throws.
void ProjectInfo::parse_config(std::ostream& console) {
    if (const auto config = read_config_file(config_path())) {
        console << config_line(*config) << '\n' << std::flush;
        warn_of_unknown_keys(*config);
        set_config_root(*config);
        set_config_ignore(*config, console);
        set_config_filters(*config);
        set_config_lines_to_extract(*config);
    }
    // Filled in last, so source_root_ can still be empty while the setters run; set_config_ignore
    // therefore chooses its own fallback.
    if (source_root_.empty()) source_root_ = project_root_;
}

void ProjectInfo::set_config_root(const Json& config_data) {
    const Json* value = member(config_data, source_root_key);
    if (value == nullptr) return;
    if (!value->is_string()) {
        throw ConfigurationError::wrong_value(config_path(), source_root_key,
                                              "a text naming a folder", describe_value(*value));
    }
    source_root_ = path_join(project_root_, value->get_ref<const std::string&>());
    // Records that the folder came from the configuration, so that require_folders tests it
    // separately and blames the configuration file if it is missing.
    source_root_configured_ = true;
}

void ProjectInfo::warn_of_unknown_keys(const Json& config_data) {
    // A new key must be added here and to the list spelled out in the warning below; otherwise it
    // is reported as ignored even though a setter uses it.
    static constexpr std::array known{source_root_key, ignore_key, filters_key, limit_key};
    for (const auto& [key, value] : config_data.items()) {
        if (std::ranges::find(known, key) != known.end()) continue;
        std::string warning = "\"";
        warning.append(config_path())
            .append("\": the key \"")
            .append(key)
            .append("\" is unknown and was ignored; the keys are \"source_root\", \"ignore\", "
                    "\"filters\" and \"lines_to_extract\"");
        warnings_.push_back(std::move(warning));
    }
}

void ProjectInfo::require_folders() const {
    // An empty project root is the current folder, which paths joined to it are relative to.
    const std::string project = project_root_.empty() ? std::string(".") : project_root_;
    if (const auto fault = folder_fault(project)) {
        throw RunError::project_folder(project_root_, *fault);
    }
    // Without a configured root, source_root_ equals the project root, which was tested just
    // above.
    if (!source_root_configured_) return;
    if (const auto fault = folder_fault(source_root_)) {
        throw ConfigurationError::no_source_folder(config_path(), source_root_, *fault);
    }
}

void ProjectInfo::set_config_ignore(const Json& config_data, std::ostream& console) {
    const Json* value = member(config_data, ignore_key);
    if (value == nullptr) return;
    if (!value->is_array()) {
        throw ConfigurationError::wrong_value(config_path(), ignore_key,
                                              "an array of texts naming paths",
                                              describe_value(*value));
    }
    // The walk starts from the same root text, so these prefixes match its paths.
    const std::string& root = source_root_.empty() ? project_root_ : source_root_;
    for (std::size_t i = 0; i < value->size(); ++i) {
        const Json& entry = (*value)[i];
        if (!entry.is_string()) {
            // Positions are given counting from one: a bad entry at index 0 is reported as entry
            // 1.
            throw ConfigurationError::wrong_entry(config_path(), ignore_key, i + 1,
                                                  "a text naming a path", describe_value(entry));
        }
        ignore_.push_back(path_join(root, entry.get_ref<const std::string&>()));
    }
    console << ignore_line(ignore_) << '\n' << std::flush;
}

void ProjectInfo::set_config_filters(const Json& config_data) {
    const Json* value = member(config_data, filters_key);
    if (value == nullptr) return;
    if (!value->is_array()) {
        throw ConfigurationError::wrong_value(config_path(), filters_key,
                                              "an array of extensions such as \".go\"",
                                              describe_value(*value));
    }
    std::vector<std::string> filters;
    filters.reserve(value->size());
    // A list holding only the number 5 gives the filter "5": the list is not empty, so the
    // restriction applies, yet no extension matches. An empty array leaves no restriction at all.
    for (const Json& entry : *value) {
        // Entries are taken untested. A non-text entry is kept in its JSON form, which
        // begins with neither "." nor nothing, so like an entry without a dot it matches
        // no extension while still closing the gate.
        filters.push_back(entry.is_string() ? entry.get<std::string>() : entry.dump());
    }
    filters_ = std::move(filters);
}

void ProjectInfo::set_config_lines_to_extract(const Json& config_data) {
    const Json* value = member(config_data, limit_key);
    if (value == nullptr) return;
    // Stays empty for null, arrays, objects and texts that read_decimal_number turns down. An
    // optional keeps these apart from a limit of 0, which is valid and met from the start.
    std::optional<double> limit;
    if (value->is_number()) {
        // Whole numbers become doubles as well, so those above 2^53 may be rounded.
        limit = value->get<double>();
    } else if (value->is_boolean()) {
        // The JSON library does not count booleans as numbers, hence a branch of their own: true
        // asks for one line, false for none.
        limit = value->get<bool>() ? 1.0 : 0.0;
    } else if (value->is_string()) {
        limit = read_decimal_number(value->get_ref<const std::string&>());
    }
    if (!limit) {
        throw ConfigurationError::wrong_value(config_path(), limit_key,
                                              "a number or a text holding a decimal number",
                                              describe_value(*value));
    }
    lines_to_extract_ = *limit;
}

std::string ProjectInfo::get_output_file_path(std::string_view output_filename) const {
    return path_join(project_root_, output_filename);
}

}  // namespace velloran
