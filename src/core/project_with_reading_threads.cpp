// The run with threads: one walks the tree, others read and filter the files it finds, and
// the run takes their outcomes in discovery order, as if it had read each file itself.
#include <deque>
#include <exception>
#include <limits>
#include <new>
#include <thread>
#include <utility>

#include "discovery/project_processor.hpp"
#include "platform/out_of_memory.hpp"
#include "processors/file_processor.hpp"
#include "project.hpp"
#include "reading/reading_pool.hpp"
#include "reading/reading_threads.hpp"
#include "run_steps.hpp"

namespace velloran {
namespace {

// How many lines the run takes from the file it has reached: at least its first one, since
// the limit is checked after each line.
std::uint64_t lines_still_wanted(const ProjectInfo& info, const RunTotals& totals) {
    const auto needed = info.lines_needed();
    if (!needed) return std::numeric_limits<std::uint64_t>::max();
    return *needed > totals.lines_extracted ? *needed - totals.lines_extracted : 1;
}

}  // namespace

void Project::extract_with_reading_threads(unsigned threads) {
    files_.clear();
    const FileProcessor registry;
    ReadingPool pool({.registry = registry,
                      .decoding = info_.text_decoding(),
                      .judge_by_text = info_.selection().smart_select,
                      .keep_text = output_file_.has_value() || pdf_lines_.has_value()},
                     info_.lines_needed(), threads != 0 ? threads : default_reading_threads());
    ProjectProcessor discovery(info_.walk_settings());
    std::exception_ptr walk_failure;
    std::jthread walker([&] {
        try {
            discovery.find_files([&pool](FileList&& found) {
                pool.add_files(std::move(found));
            });
        } catch (...) {
            walk_failure = std::current_exception();
        }
        pool.close_input();
    });

    std::vector<LeftOutByText> left_out;
    std::exception_ptr read_failure;
    std::deque<FileOutcome> ready;
    std::size_t taken = 0;
    try {
        bool goes_on = true;
        while (goes_on) {
            ready = pool.take_ready(totals_.lines_extracted);
            taken = 0;
            if (ready.empty()) break;
            while (goes_on && taken < ready.size()) {
                FileOutcome& outcome = ready[taken++];
                const std::size_t files_before = files_.size();
                try {
                    goes_on = take_outcome(outcome, registry, left_out);
                } catch (const std::bad_alloc&) {
                    // The outcome's file moves to files_ first, unless that failed.
                    const FileInfo& file =
                        files_.size() > files_before ? files_.back() : outcome.file;
                    throw OutOfMemory(file.file_path());
                }
            }
        }
    } catch (...) {
        read_failure = std::current_exception();
    }
    pool.stop();
    walker.join();
    // The walk comes first: had it failed, no file would have been read.
    if (walk_failure) std::rethrow_exception(walk_failure);

    // The files read ahead that the run never reached.
    for (std::size_t i = taken; i < ready.size(); ++i) files_.push_back(ready[i].file.unread());
    pool.take_rest(files_);
    take_walk_findings(discovery, warnings_, tally_);
    for (LeftOutByText& file : left_out) {
        tally_.record({.kind = file.rule}, std::move(file.path), false);
    }
    if (read_failure) std::rethrow_exception(read_failure);
}

// Whether the run goes on to the next file. A file read ahead whole gives all its lines
// when the run wants more than it kept. Otherwise the limit falls within it, and the run
// reads it again, stopping there, so that its counts cover only the lines before the limit,
// as they always do.
bool Project::take_outcome(FileOutcome& outcome, const FileProcessor& registry,
                           std::vector<LeftOutByText>& left_out) {
    FileInfo& file = files_.emplace_back(std::move(outcome.file));
    if (outcome.left_out) {
        left_out.push_back({*outcome.left_out, file.file_path()});
        return true;
    }
    if (outcome.read_in_turn || outcome.kept_lines >= lines_still_wanted(info_, totals_)) {
        file = file.unread();
        extract_from(file, registry);
        return !has_extracted_enough_lines();
    }
    export_kept_text(outcome.kept_text, outcome.kept_lines);
    file.extracted_lines(outcome.kept_lines);
    if (outcome.failure) std::rethrow_exception(outcome.failure);
    totals_.lines_skipped_blank += file.blank_lines();
    totals_.lines_skipped_comments += file.comment_lines();
    return !has_extracted_enough_lines();
}

void Project::export_kept_text(std::string_view text, std::uint64_t count) {
    if (!output_file_ && !pdf_lines_) {
        totals_.lines_extracted += count;
        return;
    }
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
        export_line(text.substr(0, length));
        text.remove_prefix(length);
    }
}

}  // namespace velloran
