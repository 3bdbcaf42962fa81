#include "project.hpp"

#include <new>
#include <optional>
#include <stdexcept>

#include "config/console_form.hpp"
#include "discovery/project_processor.hpp"
#include "docx/page_number.hpp"
#include "platform/native_path.hpp"
#include "platform/out_of_memory.hpp"
#include "processors/file_processor.hpp"
#include "run_steps.hpp"
#include "run_summary.hpp"
#include "selection/machine_made_text.hpp"
#include "selection/path_selector.hpp"
#include "selection/tally_report.hpp"

namespace velloran {

Project::Project(const RunSettings& settings, std::ostream& console)
    : request_(settings.request),
      info_(settings, console),
      reading_threads_(settings.reading_threads),
      console_(console),
      warnings_(info_.warnings()) {
    if (request_.output) {
        output_paths_.emplace(info_, request_);
        if (output_paths_->wants_pdf()) {
            require_pdf_writer(*output_paths_, request_);
            pdf_lines_.emplace();
        }
        if (!output_paths_->document_is_pdf) output_file_ = docx::Document::open_template();
    }
}

void Project::run() {
    start_run(info_, request_.echo,
              "I'm going to extract " + console_form(info_.lines_to_extract()) + " lines from " +
                  info_.project_root() + ".",
              console_);
    totals_ = {};
    if (reads_on_this_thread()) {
        extract_on_this_thread();
    } else {
        extract_with_reading_threads(reading_threads_);
    }
    if (request_.output) write_outputs();
    if (request_.echo) print_summary();
    if (!has_extracted_enough_lines()) {
        console_ << "Warning!! Not enough source code to extract "
                 << console_form(info_.lines_to_extract()) << " lines!\n";
    }
    console_.flush();
}

// Threads pay off when many files are read. A run that stops after a few thousand lines is
// bound by the walk, which only one thread can do; it reads on its own thread unless told.
bool Project::reads_on_this_thread() const {
    constexpr std::uint64_t lines_worth_threads = 10'000;
    if (reading_threads_ != 0) return reading_threads_ == 1;
    const auto needed = info_.lines_needed();
    return needed && *needed < lines_worth_threads;
}

void Project::extract_on_this_thread() {
    files_ = walk_project(info_, ProjectProcessor::Interest::registry, warnings_, tally_);
    const FileProcessor registry;
    const bool judge_by_text = info_.selection().smart_select;
    for (FileInfo& file : files_) {
        try {
            std::optional<std::string_view> text;
            if (judge_by_text) {
                text = text_read_.read(file.file_path());
                if (leaves_out_by_text(file, *text)) continue;
            }
            extract_from(file, registry, text);
        } catch (const std::bad_alloc&) {
            throw OutOfMemory(file.file_path());
        }
        if (has_extracted_enough_lines()) break;
    }
}

std::vector<std::string> Project::warnings() const {
    return with_missing_character_warnings(warnings_, missing_characters_);
}

void Project::write_outputs() {
    static const layout::ExhibitLines no_pages;
    write_run_outputs(*output_paths_, request_, {}, pdf_lines_ ? pdf_lines_->lines() : no_pages,
                      {.shown = info_.enabled_header(),
                       .software_name = info_.software_name(),
                       .software_version = info_.software_version(),
                       .page_numbers = info_.enabled_page_number()},
                      [this](const std::string& path) { save_document(path); },
                      missing_characters_);
}

void Project::save_document(const std::string& path) {
    // The paragraph end closes the last line already; its line break would add an empty
    // line, and with it a whole page when the code fills its last page exactly.
    if (paragraph_) paragraph_->drop_final_line_break();
    if (info_.enabled_header()) {
        docx::apply_header_with_page_number(*output_file_, info_.software_name(),
                                            info_.software_version(),
                                            info_.enabled_page_number());
    }
    output_file_->save(path_of_text(path));
}

// Takes lines only as far as the limit needs: leaving the loop closes the file, and the
// file's blank and comment counts then cover just the lines read so far.
void Project::extract_from(FileInfo& file, const FileProcessor& registry,
                           std::optional<std::string_view> text_read) {
    for (const std::string_view line : registry.process(file, LineReader::default_block_size,
                                                        info_.text_decoding(), text_read)) {
        export_line(line);
        file.extracted_line();
        if (has_extracted_enough_lines()) break;
    }
    totals_.lines_skipped_blank += file.blank_lines();
    totals_.lines_skipped_comments += file.comment_lines();
}

void Project::export_line(std::string_view line) {
    if (output_file_) {
        if (!paragraph_) paragraph_ = output_file_->first_paragraph();
        paragraph_->append_run(line);
    }
    if (pdf_lines_) pdf_lines_->add(line);
    ++totals_.lines_extracted;
}

void Project::print_summary() const {
    print_run_summary(console_, files_, output_path(), totals_);
    if (output_paths_ && output_paths_->pdf) {
        console_ << "PDF written to: " << *output_paths_->pdf << '\n';
    }
    print_selection();
}

// Generated and minified files are told by their text: with the selection's rules on, a
// file is read whole once to look, and its lines are taken from the same bytes when it stays.
bool Project::leaves_out_by_text(const FileInfo& file, std::string_view text) {
    const auto rule = selection::machine_made_rule(text);
    if (rule) tally_.record({.kind = *rule}, file.file_path(), false);
    return rule.has_value();
}

// Only a run with the selection's rules on says what they left out.
void Project::print_selection() const {
    if (!selection::PathSelector::applies(info_.selection())) return;
    if (tally_.empty()) {
        console_ << "Left out by the selection: nothing\n";
        return;
    }
    console_ << "Left out by the selection:\n";
    selection::print_tally(tally_, info_.selection().list_excluded,
                           [](const std::string& path) { return path; }, console_);
}

}  // namespace velloran
