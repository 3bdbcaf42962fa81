#pragma once

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "docx/wordprocessing/document.hpp"
#include "docx/wordprocessing/paragraph.hpp"
#include "file_info.hpp"
#include "layout/laid_out_lines.hpp"
#include "layout/pdf_writer.hpp"
#include "project_info.hpp"
#include "reading/source_file_reader.hpp"
#include "run_outputs.hpp"
#include "run_settings.hpp"
#include "run_totals.hpp"
#include "selection/exclusion_rule.hpp"
#include "selection/selection_tally.hpp"

namespace velloran {

class FileProcessor;
class ProjectProcessor;
struct FileOutcome;

// One extraction: reads the project's settings, discovers its source files, streams their
// kept lines into the code document until the line limit is met, adds the page header when
// asked, saves the document and reports on the console.
//
// The document is written only at the very end, so a run that fails on the way writes
// nothing and leaves an existing file at the output path as it was. Every failure travels
// out unchanged; the front ends decide how to show it.
class Project {
public:
    // Reads the configuration file at once (which may print to `console`) and, when
    // `settings.output` is on, opens the code document from the built-in template.
    explicit Project(const RunSettings& settings, std::ostream& console = std::cout);

    // Prints the plan line and the summary only when `echo` is on in the settings.
    void run();
    // Takes one kept line: appends it to the document when output is on, and counts it.
    void export_line(std::string_view line);
    void print_summary() const;

    const ProjectInfo& info() const noexcept { return info_; }
    const RunTotals& totals() const noexcept { return totals_; }
    const FileList& files() const noexcept { return files_; }
    // What the run found that the user should hear of, in plain words, one line each: keys
    // and entries of the configuration file that do nothing, and source files of a kind no
    // language reads. Known once discovery is done; then the characters that no font has in
    // each PDF written.
    std::vector<std::string> warnings() const;
    // Empty when output is off.
    std::optional<std::string> output_path() const {
        return output_paths_ ? std::optional(output_paths_->document) : std::nullopt;
    }

private:
    // A file left out by its text, to be tallied after what the walk left out.
    struct LeftOutByText {
        selection::ExclusionRule::Kind rule;
        std::string path;
    };

    bool has_extracted_enough_lines() const noexcept {
        return info_.has_extracted_enough_lines(totals_.lines_extracted);
    }
    bool reads_on_this_thread() const;
    void extract_on_this_thread();
    void extract_with_reading_threads(unsigned threads);
    bool take_outcome(FileOutcome& outcome, const FileProcessor& registry,
                      std::vector<LeftOutByText>& left_out);
    void export_kept_text(std::string_view text, std::uint64_t count);
    bool leaves_out_by_text(const FileInfo& file, std::string_view text);
    void print_selection() const;
    void extract_from(FileInfo& file, const FileProcessor& registry,
                      std::optional<std::string_view> text_read = std::nullopt);
    void write_outputs();
    void save_document(const std::string& path);

    RunRequest request_;
    ProjectInfo info_;
    RunTotals totals_;
    unsigned reading_threads_;
    std::ostream& console_;
    FileList files_;
    std::vector<std::string> warnings_;
    std::vector<layout::MissingCharacters> missing_characters_;
    selection::SelectionTally tally_;
    std::optional<docx::Document> output_file_;
    std::optional<docx::Paragraph> paragraph_;
    std::optional<OutputPaths> output_paths_;
    // The kept lines laid out in pages, when a PDF is asked for.
    std::optional<layout::LaidOutLines> pdf_lines_;
    // Reads a file whole to judge it by its text, one file at a time.
    SourceFileReader text_read_;
};

}  // namespace velloran
