// Program order: the logic's two ends around the rest, exactly as if the program had been cut
// in that order, and the files grouped by their role.
#include "exhibit/lines_between.hpp"
#include "exhibit/program_order.hpp"
#include "exhibit/source_line_cut.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/file_name_parts.hpp"

namespace velloran::exhibit {
namespace {

// Source line `i` of a part: 1 to 4 printed lines, so that the halves' edges fall inside
// wrapped lines.
std::string source_line(std::uint64_t i, char letter) {
    std::string line(1, letter);
    line += std::to_string(i);
    line.append((i * 37) % 300, letter);
    return line;
}

struct Split {
    std::string name;
    std::uint64_t logic_lines;  // source lines
    std::uint64_t rest_lines;
    std::uint64_t logic_before;  // source lines of the logic before the rest
};

class PutBetweenTest : public ::testing::TestWithParam<Split> {};

TEST_P(PutBetweenTest, GivesWhatCuttingTheProgramInThatOrderGives) {
    const Split& split = GetParam();
    SourceLineCut logic{layout::LineLayout(85)};
    SourceLineCut rest{layout::LineLayout(85)};
    SourceLineCut whole{layout::LineLayout(85)};
    std::uint64_t split_printed = 0;
    for (std::uint64_t i = 1; i <= split.logic_lines; ++i) {
        logic.add(source_line(i, 'l'), 0, i);
        if (i == split.logic_before) split_printed = logic.program_lines();
    }
    for (std::uint64_t i = 1; i <= split.logic_before; ++i) whole.add(source_line(i, 'l'), 0, i);
    for (std::uint64_t i = 1; i <= split.rest_lines; ++i) {
        rest.add(source_line(i, 'r'), 1, i);
        whole.add(source_line(i, 'r'), 1, i);
    }
    for (std::uint64_t i = split.logic_before + 1; i <= split.logic_lines; ++i) {
        whole.add(source_line(i, 'l'), 0, i);
    }
    const layout::ExhibitLines got = put_between(logic.take(), rest.take(), split_printed);
    const layout::ExhibitLines expected = whole.take();
    EXPECT_EQ(got.program_lines, expected.program_lines);
    EXPECT_EQ(got.head_end, expected.head_end);
    EXPECT_EQ(got.tail_start, expected.tail_start);
    ASSERT_EQ(got.lines.size(), expected.lines.size());
    for (std::size_t i = 0; i < got.lines.size(); ++i) {
        ASSERT_EQ(got.lines[i].text, expected.lines[i].text) << "printed line " << i;
        ASSERT_EQ(got.lines[i].file, expected.lines[i].file) << "printed line " << i;
        ASSERT_EQ(got.lines[i].source_line, expected.lines[i].source_line) << "printed line " << i;
    }
}

// About 2.2 printed lines a source line, 690 source lines to a half.
INSTANTIATE_TEST_SUITE_P(
    Programs, PutBetweenTest,
    ::testing::Values(Split{"AllSmall", 40, 30, 20}, Split{"NoRest", 2000, 0, 900},
                      Split{"NoLogic", 0, 2000, 0}, Split{"RestAtTheEnd", 300, 200, 300},
                      Split{"LogicFillsBothHalves", 3000, 5000, 1400},
                      Split{"LittleLogicBefore", 3000, 5000, 10},
                      Split{"LittleLogicAfter", 3000, 5000, 2990},
                      Split{"LittleLogicAndLittleRest", 700, 100, 350},
                      Split{"RestReachesBothHalves", 400, 3000, 200},
                      Split{"LogicUnderTwoHalves", 1300, 40, 650}),
    [](const auto& info) { return info.param.name; });

struct SplitCase {
    std::string name;
    std::vector<std::uint64_t> logic_ends;
    std::size_t split;
};

class LogicSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(LogicSplitTest, LeavesTheLastHalfToWholeLogicFiles) {
    EXPECT_EQ(logic_split(GetParam().logic_ends), GetParam().split);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, LogicSplitTest,
    ::testing::Values(
        SplitCase{"NoLogic", {}, 0}, SplitCase{"OnlyTheEntry", {900}, 1},
        // 4 000 lines: the last files that reach 1 500 lines, 1 700 of them, close it.
        SplitCase{"Enough", {100, 1300, 2300, 3000, 4000}, 3},
        SplitCase{"ExactlyAHalfAfter", {100, 2500, 4000}, 2},
        // 2 000 lines: the files that give half of them, 1 000 or more, close it.
        SplitCase{"Little", {200, 900, 1500, 2000}, 2},
        // The entry stays first however large the file after it.
        SplitCase{"OneLargeFile", {10, 9000}, 1}),
    [](const auto& info) { return info.param.name; });

FileList files_at(const std::vector<std::string>& paths) {
    FileList files;
    for (const std::string& path : paths) {
        const std::string name = path.substr(path.rfind('/') + 1);
        files.emplace_back("p/" + path, name, std::string(split_file_name(name).extension));
    }
    return files;
}

std::vector<std::string> paths_of(const FileList& files) {
    std::vector<std::string> paths;
    for (const FileInfo& file : files) paths.push_back(file.file_path().substr(2));
    return paths;
}

TEST(ProgramOrder, TheEntryThenLogicItsFolderFirstThenTheRestEachInPathOrder) {
    FileList files = files_at({"pom.xml", "a/A.java", "a/b.yml", "src/com/x/App.java",
                               "src/com/x/web/W.java", "src/res/index.html", "src/res/s.css",
                               "z/Z.java", "src/com/x/X.java"});
    const std::size_t logic = arrange_in_program_order(files, 3, "p");
    EXPECT_EQ(logic, 5u);
    EXPECT_THAT(paths_of(files),
                ::testing::ElementsAre("src/com/x/App.java", "src/com/x/web/W.java",
                                       "src/com/x/X.java", "a/A.java", "z/Z.java", "pom.xml",
                                       "a/b.yml", "src/res/index.html", "src/res/s.css"));
}

TEST(ProgramOrder, WithoutAnEntryTheLogicStillComesFirst) {
    FileList files = files_at({"Makefile", "main.css", "lib/b.c", "lib/a.c"});
    EXPECT_EQ(arrange_in_program_order(files, std::nullopt, "p"), 2u);
    EXPECT_THAT(paths_of(files), ::testing::ElementsAre("lib/b.c", "lib/a.c", "Makefile", "main.css"));
}

TEST(ProgramOrder, LogicOfScriptsAndExamplesStandsWithTheRest) {
    // A package named like a side folder, deep in the source tree, is the program's own.
    FileList files = files_at({"examples/demo.c", "scripts/gen.py", "src/main.c", "src/util.c",
                               "Makefile", "web/tools/check.py",
                               "app/src/main/java/com/x/samples/Home.kt"});
    EXPECT_EQ(arrange_in_program_order(files, 2, "p"), 3u);
    EXPECT_THAT(paths_of(files),
                ::testing::ElementsAre("src/main.c", "src/util.c",
                                       "app/src/main/java/com/x/samples/Home.kt",
                                       "examples/demo.c", "scripts/gen.py", "Makefile",
                                       "web/tools/check.py"));
}

}  // namespace
}  // namespace velloran::exhibit
