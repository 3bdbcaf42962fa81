// The exhibit's document as LibreOffice lays it out: every page holds exactly its 50 printed
// lines under the header, no line wraps again, and the page map names the lines each page
// shows. Converted to PDF headless and read back with pdftotext.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "exhibit/exhibit.hpp"
#include "support/pdf_text.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace velloran::exhibit {
namespace {

using testing::lines_of;
using testing::pdf_page_lines;
using testing::without_blanks;

// A C project of `files` files whose lines are up to 330 columns wide, with Chinese text and
// tabs, so that most kept lines take several printed lines.
void write_project(const testing::TempDir& dir, int files, int lines_per_file) {
    for (int f = 0; f < files; ++f) {
        std::string text = "/* 文件 " + std::to_string(f) + " */\n";
        for (int l = 0; l < lines_per_file; ++l) {
            std::string line = "\tF";
            line.append(std::to_string(f)).append("L").append(std::to_string(l)).append(" = \"");
            for (int k = 0; k < (l % 7) * 9; ++k) line += k % 3 == 0 ? "日文人大" : "ab\tcd";
            text += line + "\"; // 注释\n\n";
        }
        const std::string name = f == 3 ? "src/main.c" : "src/m" + std::to_string(f) + ".c";
        dir.write(name, text);
    }
}

// Each map row names a file's first and last line on a page; line 2 + 2k of file mN.c holds
// the tag FNLk at its start, which must then stand on that page (or, for a line continued
// from the page before, there).
void expect_map_matches_pages(const std::string& csv,
                              const std::vector<std::vector<std::string>>& pages) {
    const std::vector<std::string> rows = lines_of(csv);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), "page,file,first_line,last_line");
    for (std::size_t r = 1; r < rows.size(); ++r) {
        std::istringstream fields(rows[r]);
        std::string page, file, first, last;
        std::getline(fields, page, ',');
        std::getline(fields, file, ',');
        std::getline(fields, first, ',');
        std::getline(fields, last, ',');
        const std::string number =
            file == "src/main.c" ? "3" : file.substr(file.find('m') + 1, file.find('.') - 5);
        const std::size_t page_index = std::stoul(page) - 1;
        const auto page_has = [&](std::size_t index, const std::string& tag) {
            std::string text;
            for (const std::string& line : pages.at(index)) text += line;
            return text.find(tag + "=") != std::string::npos;
        };
        const auto tag_of = [&](const std::string& line) {
            return "F" + number + "L" + std::to_string((std::stoi(line) - 2) / 2);
        };
        // A line continued from the page before started there.
        for (const std::string& line : {first, last}) {
            EXPECT_TRUE(page_has(page_index, tag_of(line)) ||
                        (page_index > 0 && page_has(page_index - 1, tag_of(line))))
                << rows[r];
        }
    }
}

struct PagesCase {
    std::string name;
    int files;
    int lines_per_file;
    int pages;
    std::string last_file;  // in byte order of the names
};

class ExhibitPagesTest : public ::testing::TestWithParam<PagesCase> {};

TEST_P(ExhibitPagesTest, LibreOfficeShowsEachPageAsLaidOut) {
    const testing::TempDir dir;
    write_project(dir, GetParam().files, GetParam().lines_per_file);
    std::ostringstream console;
    Exhibit exhibit({.project_root = dir.path().string(),
                     .software_name = "测试软件",
                     .software_version = "V1.0",
                     .output_file = "exhibit.docx",
                     .output = true,
                     .map_file = "pages.csv",
                     .first_file = {}},
                    console);
    exhibit.run();
    const auto& lines = exhibit.lines().lines;
    ASSERT_EQ((lines.size() + 49) / 50, static_cast<std::size_t>(GetParam().pages));
    // The first page starts at the entry file's first code line (its opening comment is
    // left out); the last page ends at the last file's last code line.
    EXPECT_EQ(exhibit.files()[lines.front().file].file_name(), "main.c");
    EXPECT_EQ(lines.front().source_line, 2U);
    EXPECT_EQ(exhibit.files()[lines.back().file].file_name(), GetParam().last_file);
    EXPECT_EQ(lines.back().source_line, 2U + 2U * (GetParam().lines_per_file - 1));

    const auto converted = testing::run_program(
        {"soffice", "-env:UserInstallation=file://" + dir.at("profile"), "--headless",
         "--convert-to", "pdf", "--outdir", dir.path().string(), dir.at("exhibit.docx")});
    ASSERT_EQ(converted.exit_code, 0) << converted.err;
    const std::string pdf = dir.at("exhibit.pdf");
    ASSERT_EQ(testing::pdf_page_count(pdf), GetParam().pages);

    std::vector<std::vector<std::string>> pages_text;
    for (int page = 1; page <= GetParam().pages; ++page) {
        const std::vector<std::string> shown = pdf_page_lines(pdf, static_cast<std::size_t>(page));
        ASSERT_FALSE(shown.empty()) << "page " << page;
        EXPECT_EQ(shown.front(), "测试软件V1.0" + std::to_string(page)) << "page " << page;
        std::vector<std::string> expected;
        for (std::size_t i = static_cast<std::size_t>(page - 1) * 50;
             i < std::min(lines.size(), static_cast<std::size_t>(page) * 50); ++i) {
            expected.push_back(without_blanks(lines[i].text));
        }
        EXPECT_EQ(std::vector<std::string>(shown.begin() + 1, shown.end()), expected)
            << "page " << page;
        pages_text.push_back(shown);
    }
    expect_map_matches_pages(testing::read_file(dir.at("pages.csv")), pages_text);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ExhibitPagesTest,
    ::testing::Values(PagesCase{.name = "LargeProgramGivesSixtyPages", .files = 30,
                              .lines_per_file = 40, .pages = 60,
                              .last_file = "m9.c"},
                    PagesCase{.name = "SmallProgramGivesAllItsPages", .files = 4,
                              .lines_per_file = 12, .pages = 3,
                              .last_file = "m2.c"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velloran::exhibit
