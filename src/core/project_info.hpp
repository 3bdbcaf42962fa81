#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "discovery/project_processor.hpp"
#include "processors/text_decoding.hpp"
#include "run_request.hpp"
#include "run_settings.hpp"

namespace velloran {

// The settings of one run after the project's configuration file has had its say. The
// constructor takes the caller's request, header and line limit, and then reads the project's
// configuration file `.velloran.json` at once, so that configured values replace the caller's:
// "source_root", "ignore", "filters" and "lines_to_extract", applied in that order. When the
// file exists, the configuration line (and, with "ignore", the ignore line) goes to
// `console`. A bad configuration throws ConfigurationError out of the constructor.
//
// After construction nothing changes; the counts of a run are its own (RunTotals).
class ProjectInfo {
public:
    // A limit never met: the exhibit reads the whole program.
    static constexpr double no_limit = std::numeric_limits<double>::infinity();

    ProjectInfo(const RunRequest& request, const HeaderSettings& header, double lines_to_extract,
                std::ostream& console = std::cout);
    explicit ProjectInfo(const RunSettings& settings, std::ostream& console = std::cout);

    double lines_to_extract() const noexcept { return lines_to_extract_; }
    // Exactly as the caller wrote it: never normalised, made absolute or tested.
    const std::string& project_root() const noexcept { return project_root_; }
    // The folder that discovery walks: the project root joined with the configured
    // "source_root", or the project root itself.
    const std::string& source_root() const noexcept { return source_root_; }
    // Path prefixes that discovery passes over, each joined with the source root.
    const std::vector<std::string>& ignore() const noexcept { return ignore_; }
    // Extensions to which matching by extension is restricted; empty means no restriction.
    const std::vector<std::string>& filters() const noexcept { return filters_; }
    bool enabled_header() const noexcept { return header_.enabled_header; }
    const std::string& software_name() const noexcept { return software_name_; }
    const std::string& software_version() const noexcept { return software_version_; }
    bool enabled_page_number() const noexcept { return header_.enabled_page_number; }
    // The caller's rules for leaving files out; the configuration file has no say in them.
    const selection::SelectionSettings& selection() const noexcept { return selection_; }
    // Whether source files that are not UTF-8 are decoded (the selection's detect_encoding)
    // or stop the run.
    TextDecoding text_decoding() const noexcept { return text_decoding_; }

    // True once `lines_extracted` has reached the limit. A limit of zero or less is met from
    // the start, a fractional one by the next whole count above it, inf and nan never.
    bool has_extracted_enough_lines(std::uint64_t lines_extracted) const noexcept {
        return lines_needed_ && lines_extracted >= *lines_needed_;
    }
    // The count of lines that meets the limit; none for a limit never met.
    std::optional<std::uint64_t> lines_needed() const noexcept { return lines_needed_; }
    // Throws when the project folder, or the folder that "source_root" names, is missing or
    // is no folder: a walk there would find nothing, and the run would report a shortfall
    // as if the project held no code.
    void require_folders() const;
    // What the walk needs of these settings; valid while this object lives.
    WalkSettings walk_settings() const noexcept {
        return {project_root_, source_root_, ignore_, filters_, selection_};
    }
    // What the configuration file holds that no run uses, in plain words, one line each.
    const std::vector<std::string>& warnings() const noexcept { return warnings_; }

    // The project root joined with `output_filename`; an absolute name stands alone.
    std::string get_output_file_path(std::string_view output_filename) const;

private:
    void parse_config(std::ostream& console);
    void warn_of_unknown_keys(const nlohmann::ordered_json& config_data);
    void set_config_root(const nlohmann::ordered_json& config_data);
    void set_config_ignore(const nlohmann::ordered_json& config_data, std::ostream& console);
    void set_config_filters(const nlohmann::ordered_json& config_data);
    void set_config_lines_to_extract(const nlohmann::ordered_json& config_data);

    std::string config_path() const;

    double lines_to_extract_;
    // The whole count that meets the limit, worked out once since the run asks after every
    // line; none when no count ever does (inf, nan, limits beyond every count).
    std::optional<std::uint64_t> lines_needed_;
    std::string project_root_;
    std::string source_root_;
    std::vector<std::string> ignore_;
    std::vector<std::string> filters_;
    bool source_root_configured_ = false;
    std::vector<std::string> warnings_;
    std::string software_name_;
    std::string software_version_;
    HeaderSettings header_;
    selection::SelectionSettings selection_;
    TextDecoding text_decoding_;
};

}  // namespace velloran
