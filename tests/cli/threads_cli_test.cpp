// velloran-cli's --threads: the same report and document from one reading thread or several,
// and the values it refuses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cli_program.hpp"
#include "support/temp_dir.hpp"
#include "testing/read_back.hpp"

namespace velloran {
namespace {

using ::testing::HasSubstr;
using testing::run_velloran_cli;

// Folders of files whose kept lines run past the limits below, with comments and blank
// lines for the counts, and one file the run can only reach past a large limit.
void write_project(const testing::TempDir& dir) {
    // Makes 6 folders of 20 files with 40 declarations each, 4800 in all. That puts the limits 1,
    // 3000 and 4000 of the first test inside the project, and 10000 and 100000 beyond it.
    for (int folder = 0; folder < 6; ++folder) {
        for (int file = 0; file < 20; ++file) {
            std::string text = "/* file " + std::to_string(file) + " */\n\n";
            for (int line = 0; line < 40; ++line) {
                text += "int v" + std::to_string(line) + " = " + std::to_string(folder) + ";\n";
            }
            std::string path = "m";
            path.append(std::to_string(folder)).append("/f").append(std::to_string(file));
            dir.write(path + ".java", text);
        }
    }
    // The byte 0xFF never occurs in valid UTF-8. The fault test below needs a run that reaches
    // this file to fail and to name it.
    dir.write("m5/sub/bad.java", "int late = 1;\n\xff\n");
}

TEST(ThreadsCli, GivesTheSameReportAndDocumentWithAnyCountOfThreads) {
    const testing::TempDir dir;
    write_project(dir);
    for (const std::string limit : {"1", "3000", "4000", "10000", "100000"}) {
        SCOPED_TRACE(limit);
        // Each thread count writes a document of its own, so that no run reads back what another
        // left. The name is relative, and the file is looked for in the input folder.
        const auto run = [&](const std::string& threads) {
            const std::string document = "code-" + threads + ".docx";
            auto result = run_velloran_cli({dir.path().string(), "-n", limit, "--threads",
                                            threads, "-o", document});
            // The label and the path after it are cut up to the line feed, because the document
            // names differ between runs and would make the reports differ too. Without a line feed
            // the count passed to erase runs past the end, and the rest of the text goes.
            const auto at = result.out.find("Code was extracted in: ");
            if (at != std::string::npos) result.out.erase(at, result.out.find('\n', at) - at);
            // A failed run yields an empty list instead of opening a document, so two failed runs
            // compare equal here as well.
            return std::pair{result, result.exit_code == 0
                                         ? testing::code_runs(dir.path() / document)
                                         : std::vector<std::string>{}};
        };
        const auto [alone, alone_runs] = run("1");
        for (const std::string threads : {"0", "2", "5"}) {
            SCOPED_TRACE(threads);
            const auto [result, runs] = run(threads);
            EXPECT_EQ(result.exit_code, alone.exit_code);
            EXPECT_EQ(result.out, alone.out);
            EXPECT_EQ(result.err, alone.err);
            EXPECT_EQ(runs, alone_runs);
        }
    }
}

TEST(ThreadsCli, ReportsTheFirstFaultAsOneThreadDoes) {
    const testing::TempDir dir;
    write_project(dir);
    const auto alone = run_velloran_cli({dir.path().string(), "-n", "100000", "--threads", "1"});
    const auto several =
        run_velloran_cli({dir.path().string(), "-n", "100000", "--threads", "3"});
    // Pinning the result of one thread to a failure keeps two successful runs from passing as
    // agreement.
    EXPECT_EQ(alone.exit_code, 1);
    EXPECT_THAT(alone.err, HasSubstr("bad.java"));
    EXPECT_EQ(several.exit_code, alone.exit_code);
    EXPECT_EQ(several.err, alone.err);
}

TEST(ThreadsCli, RefusesCountsItCannotUse) {
    const testing::TempDir dir;
    write_project(dir);
    // `err` is matched as a part of the error output. The last case gives a count that the first
    // test uses freely, so the refusal comes from its pairing with --exhibit.
    const struct {
        std::vector<std::string> options;
        std::string err;
    } cases[] = {
        {.options = {"--threads", "65"}, .err = "--threads: Value 65 not in range"},
        {.options = {"--threads", "-1"}, .err = "--threads"},
        {.options = {"--threads", "2", "--exhibit", "--name", "a", "--software-version", "1"},
         .err = "--exhibit excludes --threads"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments{dir.path().string()};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const auto result = run_velloran_cli(arguments);
        EXPECT_EQ(result.exit_code, 2) << c.err;
        EXPECT_THAT(result.err, HasSubstr(c.err));
    }
}

}  // namespace
}  // namespace velloran
