#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "project.hpp"
#include "run/open_watch.hpp"
#include "run/run_record.hpp"
#include "run/source_trees.hpp"
#include "support/temp_dir.hpp"
#include "testing/read_back.hpp"

// Reading and filtering files on several threads must change nothing a run shows: each run
// here is set beside the same run on the calling thread alone.
namespace velloran {
namespace {

using ::testing::HasSubstr;
using testing::RunRecord;
namespace fs = std::filesystem;

constexpr double whole_project = 1e12;
constexpr unsigned parallel_thread_counts[] = {2, 4, 0};

struct TreeShape {
    const char* name;
    void (*write)(const testing::TempDir&);
    bool smart_select = false;
    bool detect_encoding = false;
    // Part of the message with which a run over the whole project fails; none when it
    // completes.
    const char* full_run_error = nullptr;
    // What the record of the longest run that completes holds among the rest: the run over
    // the whole project, or when that fails, the one whose limit is its last kept line.
    std::vector<std::string> report_has{};
    // Runs take place as a user whom file permissions bind.
    bool unprivileged = false;
};

const TreeShape tree_shapes[] = {
    {.name = "many_tiny_files", .write = testing::write_many_tiny_files},
    {.name = "huge_files", .write = testing::write_huge_files},
    {.name = "deep_folders", .write = testing::write_deep_folders},
    {.name = "invalid_utf8_first",
     .write = testing::write_invalid_utf8_first,
     .full_run_error = "/bad.c\" is not valid UTF-8 text"},
    {.name = "invalid_utf8_late",
     .write = testing::write_invalid_utf8_late,
     .full_run_error = "/z/late/late.c\" is not valid UTF-8 text"},
    {.name = "undecodable_first",
     .write = testing::write_undecodable_first,
     .detect_encoding = true,
     .full_run_error = "/blob.c\" is not valid UTF-8 text"},
    {.name = "undecodable_first_without_decoding",
     .write = testing::write_undecodable_first,
     .full_run_error = "/blob.c\" is not valid UTF-8 text"},
    {.name = "undecodable_late",
     .write = testing::write_undecodable_late,
     .detect_encoding = true,
     .full_run_error = "/z/late/blob.c\" is not valid UTF-8 text",
     .report_has = {"/User.java: blank 0, comments 2, extracted 4, encoding 'GB18030'\n",
                    // Which Western charset is named is the detector's guess.
                    "/latin.c: blank 0, comments 0, extracted 2, encoding '",
                    "/z/late/blob.c : 20 lines\n"}},
    {.name = "undecodable_late_without_decoding",
     .write = testing::write_undecodable_late,
     .full_run_error = "\" is not valid UTF-8 text"},
    {.name = "vanished_file", .write = testing::write_vanished_file, .full_run_error = "/m/gone.c"},
    {.name = "unreadable_file",
     .write = testing::write_unreadable_file,
     .full_run_error = "/m/secret.py",
     .unprivileged = true},
    {.name = "machine_made_files",
     .write = testing::write_machine_made_files,
     .smart_select = true,
     .report_has = {"Left out by the selection:\n", "  minified content: 2 files",
                             "  generated: 2 files", "  minified by name: 1 file"}},
    {.name = "machine_made_files_decoded",
     .write = testing::write_machine_made_files,
     .smart_select = true,
     .detect_encoding = true,
     .report_has = {"  minified content: 2 files", "  generated: 2 files"}},
};

// 1, 50, the whole project, and, for the middle and the last file that gives kept lines in
// a run over the whole project: a limit met inside that file and one met at its last kept
// line. When that run fails, these stop short of the failure.
std::vector<double> limits_for(const RunRecord& full) {
    std::vector<double> limits{1, 50, whole_project};
    std::vector<std::size_t> contributors;
    std::vector<std::uint64_t> lines_before;
    std::uint64_t sum = 0;
    for (std::size_t index = 0; index < full.files.size(); ++index) {
        if (full.files[index].extracted == 0) continue;
        contributors.push_back(index);
        lines_before.push_back(sum);
        sum += full.files[index].extracted;
    }
    if (!contributors.empty()) {
        for (const std::size_t position : {contributors.size() / 2, contributors.size() - 1}) {
            const std::uint64_t lines = full.files[contributors[position]].extracted;
            const double before = static_cast<double>(lines_before[position]);
            if (lines >= 2) limits.push_back(before + static_cast<double>(lines / 2));
            limits.push_back(before + static_cast<double>(lines));
        }
    }
    std::ranges::sort(limits);
    limits.erase(std::ranges::unique(limits).begin(), limits.end());
    return limits;
}

class ParallelReading : public ::testing::TestWithParam<TreeShape> {
protected:
    ParallelReading() {
        GetParam().write(tree_);
        if (GetParam().unprivileged) {
            fs::permissions(tree_.path(), fs::perms::all);
            fs::permissions(out_.path(), fs::perms::all);
        }
    }

    RunSettings settings(double limit, unsigned threads, bool output) const {
        RunSettings run{.request = {.project_root = tree_.path().string(),
                                    .output_file = out_.at("code.docx"),
                                    .output = output},
                        .lines_to_extract = limit,
                        .reading_threads = threads};
        run.request.selection = selection::SelectionSettings{
            .smart_select = GetParam().smart_select, .detect_encoding = GetParam().detect_encoding};
        return run;
    }

    RunRecord record(const RunSettings& run) const {
        if (!GetParam().unprivileged) return testing::record_run(run);
        return testing::record_unprivileged_run(run);
    }

    // The run over the whole project on the calling thread, checked against what the shape
    // is made to show, so that no comparison below passes for want of substance.
    RunRecord full_run() const {
        RunRecord full = record(settings(whole_project, 1, false));
        const TreeShape& shape = GetParam();
        if (shape.full_run_error) {
            EXPECT_TRUE(full.failed);
            EXPECT_THAT(full.text, HasSubstr(shape.full_run_error));
        } else {
            EXPECT_FALSE(full.failed) << full.text.substr(0, 500);
            EXPECT_GT(full.total_extracted(), 0u);
        }
        if (!shape.report_has.empty()) {
            const RunRecord longest =
                full.failed
                    ? record(settings(static_cast<double>(full.total_extracted()), 1, false))
                    : full;
            for (const std::string& part : shape.report_has) {
                EXPECT_NE(longest.text.find(part), std::string::npos) << part << " missing";
            }
        }
        return full;
    }

    testing::TempDir tree_;
    testing::TempDir out_;
};

void PrintTo(const TreeShape& shape, std::ostream* out) { *out << shape.name; }

std::string shape_name(const ::testing::TestParamInfo<TreeShape>& info) { return info.param.name; }

// Report, warnings, counts per file and document alike; the same first error, and no
// document, when a file before the limit fails; no error from a file past the limit.
TEST_P(ParallelReading, GivesTheResultsOfReadingOneFileAfterTheOther) {
    const RunRecord full = full_run();
    for (const double limit : limits_for(full)) {
        for (const bool output : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "limit " << limit << ", output " << output);
            const RunRecord alone = record(settings(limit, 1, output));
            if (limit <= static_cast<double>(full.total_extracted())) {
                EXPECT_FALSE(alone.failed) << "a fault past the limit was reported";
            }
            if (alone.failed) {
                EXPECT_THAT(alone.text, HasSubstr("\ndocument: none\n"));
            }
            for (const unsigned threads : parallel_thread_counts) {
                const RunRecord parallel = record(settings(limit, threads, output));
                EXPECT_EQ(testing::first_difference(alone.text, parallel.text), "")
                    << threads << " reading threads";
            }
        }
    }
}

// Every file the run opens, seen by inotify, is a discovered source file at or before the
// one where the limit is met; with a limit beyond the project every file is opened.
TEST_P(ParallelReading, OpensNoFileAfterTheOneWhereTheLimitIsMet) {
    const RunRecord full = full_run();
    std::unordered_map<std::string, std::size_t> discovery_index;
    for (std::size_t index = 0; index < full.files.size(); ++index) {
        discovery_index[full.files[index].path] = index;
    }
    for (const double limit : limits_for(full)) {
        const RunRecord alone = record(settings(limit, 1, false));
        if (alone.failed) continue;  // what a failed run may have opened is not promised
        const bool limit_met = static_cast<double>(alone.total_extracted()) >= limit;
        for (const unsigned threads : {1u, 4u}) {
            SCOPED_TRACE(::testing::Message()
                         << "limit " << limit << ", " << threads << " reading threads");
            testing::OpenWatch watch(tree_.path().string());
            EXPECT_FALSE(record(settings(limit, threads, false)).failed);
            const std::vector<std::string> opened = watch.opened_files();
            if (!limit_met) {
                for (const testing::FileShare& file : full.files) {
                    EXPECT_NE(std::ranges::find(opened, file.path), opened.end()) << file.path;
                }
                continue;
            }
            const std::size_t limit_file = alone.last_contributor().value();
            for (const std::string& path : opened) {
                const auto found = discovery_index.find(path);
                if (found == discovery_index.end()) {
                    ADD_FAILURE() << path << " opened, which discovery does not list";
                    continue;
                }
                EXPECT_LE(found->second, limit_file)
                    << path << " opened; the limit is met in " << full.files[limit_file].path;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ParallelReadingOf, ParallelReading, ::testing::ValuesIn(tree_shapes),
                         shape_name);

// Judging a file by its text reads it whole; its lines then come from the same bytes, so a
// run with the selection's rules opens each file once, whatever its reading threads.
TEST(SelectionRulesReading, JudgingFilesByTheirTextOpensEachOnce) {
    const testing::TempDir tree;
    testing::write_machine_made_files(tree);
    std::string medium;
    while (medium.size() < 100'000) medium += "int value" + std::to_string(medium.size()) + ";\n";
    tree.write("app/medium.c", medium);
    const testing::TempDir out;
    for (const unsigned threads : {1u, 4u}) {
        SCOPED_TRACE(::testing::Message() << threads << " reading threads");
        RunSettings settings{.request = {.project_root = tree.path().string(),
                                         .output_file = out.at("code.docx"),
                                         .selection = selection::SelectionSettings{
                                             .smart_select = true}},
                             .lines_to_extract = 1e12,
                             .reading_threads = threads};
        testing::OpenWatch watch(tree.path().string());
        const RunRecord record = testing::record_run(settings);
        EXPECT_FALSE(record.failed) << record.text;
        EXPECT_THAT(record.text, HasSubstr("app/medium.c : "));
        std::unordered_map<std::string, int> opens;
        for (const std::string& path : watch.opened_files()) ++opens[path];
        EXPECT_GT(opens.size(), 10u);
        for (const auto& [path, count] : opens) EXPECT_EQ(count, 1) << path;
    }
}

}  // namespace
}  // namespace velloran
