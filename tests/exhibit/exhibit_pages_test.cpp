// The exhibit's document as LibreOffice lays it out: every page holds exactly its 50 printed
// lines under the header, no line wraps again, and the page map is the one the pages call
// for, row for row. Converted to PDF headless and read back with pdftotext.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "exhibit/exhibit.hpp"
#include "support/pdf_text.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace velloran::exhibit {
namespace {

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

// A printed line as the pages show it: the tag FfLk that starts kept line k of file mf.c
// (line 2 + 2k of the file), blanks removed; none for a line that continues a kept line.
std::optional<std::pair<int, int>> tag_of(const std::string& shown) {
    int file = 0, line = 0;
    char equals = 0;
    if (!shown.starts_with('F') || std::sscanf(shown.c_str(), "F%dL%d%c", &file, &line,
                                               &equals) != 3 || equals != '=') {
        return std::nullopt;
    }
    return std::pair{file, line};
}

std::string file_name(int file) {
    return file == 3 ? "src/main.c" : "src/m" + std::to_string(file) + ".c";
}

// The kept line that the first page after a cut opens with the rest of: none when the page
// opens with a tag, else the kept line before the page's first tag.
std::optional<std::pair<int, int>> kept_line_cut_before(const std::vector<std::string>& page) {
    if (page.empty() || tag_of(page.front())) return std::nullopt;
    for (const std::string& shown : page) {
        if (const auto tag = tag_of(shown)) {
            // Kept line 0 would continue the file before, which this does not work out.
            EXPECT_GT(tag->second, 0) << "the cut falls between two files";
            return std::pair{tag->first, tag->second - 1};
        }
    }
    return std::nullopt;
}

// The page map that the pages as shown call for, built from their lines alone: each printed
// line belongs to the kept line whose tag it holds or, untagged, to the kept line that the
// lines before it started. The first page after a cut may open with the rest of a kept line
// whose start was cut away: the one before the page's first tag, in the same file.
std::string map_of_shown_pages(const std::vector<std::vector<std::string>>& pages,
                               std::size_t first_page_after_cut) {
    std::string csv = "page,file,first_line,last_line\n";
    std::optional<std::pair<int, int>> current;
    for (std::size_t index = 0; index < pages.size(); ++index) {
        const std::size_t page = index + 1;
        if (page == first_page_after_cut) current = kept_line_cut_before(pages[index]);
        std::optional<std::pair<int, int>> row_file_first;  // file and first kept line
        int row_last = 0;
        const auto end_row = [&] {
            if (!row_file_first) return;
            csv += std::to_string(page) + "," + file_name(row_file_first->first) + "," +
                   std::to_string(2 + 2 * row_file_first->second) + "," +
                   std::to_string(2 + 2 * row_last) + "\n";
        };
        for (const std::string& shown : pages[index]) {
            if (const auto tag = tag_of(shown)) current = tag;
            if (!current) {
                ADD_FAILURE() << "page " << page << " opens with a line of no known kept line";
                return csv;
            }
            if (!row_file_first || row_file_first->first != current->first) {
                end_row();
                row_file_first = current;
            }
            row_last = current->second;
        }
        end_row();
    }
    return csv;
}

struct PagesCase {
    std::string name;
    int files;
    int lines_per_file;
    int pages;
    std::string last_file;  // in byte order of the names
    bool cut;               // only the first 30 and the last 30 pages are kept
};

class ExhibitPagesTest : public ::testing::TestWithParam<PagesCase> {};

TEST_P(ExhibitPagesTest, LibreOfficeShowsEachPageAsLaidOut) {
    const testing::TempDir dir;
    write_project(dir, GetParam().files, GetParam().lines_per_file);
    std::ostringstream console;
    Exhibit exhibit({.request = {.project_root = dir.path().string(),
                                 .software_name = "测试软件",
                                 .software_version = "V1.0",
                                 .output_file = "exhibit.docx",
                                 .output = true},
                     .map_file = "pages.csv",
                     .first_file = {}},
                    console);
    exhibit.run();
    const auto& lines = exhibit.lines().lines;
    ASSERT_EQ((lines.size() + 49) / 50, static_cast<std::size_t>(GetParam().pages));
    ASSERT_EQ(exhibit.lines().is_cut(), GetParam().cut);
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
        pages_text.emplace_back(shown.begin() + 1, shown.end());
    }
    EXPECT_EQ(testing::read_file(dir.at("pages.csv")),
              map_of_shown_pages(pages_text, GetParam().cut ? 31 : 0));
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ExhibitPagesTest,
    ::testing::Values(PagesCase{.name = "LargeProgramGivesItsFirstAndLastThirtyPages", .files = 30,
                              .lines_per_file = 40, .pages = 60,
                              .last_file = "m9.c", .cut = true},
                    PagesCase{.name = "ProgramOfThirtyNinePagesGivesThemAll", .files = 15,
                              .lines_per_file = 40, .pages = 39,
                              .last_file = "m9.c", .cut = false},
                    PagesCase{.name = "SmallProgramGivesAllItsPages", .files = 4,
                              .lines_per_file = 12, .pages = 3,
                              .last_file = "m2.c", .cut = false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velloran::exhibit
