// Each file in tests/languages/samples is written in one kind of language and says in its
// first line how many of its lines are blank, comments and code
// (`// expect: blank 3 comment 7 code 12`); the counts were made by hand, line by line.
// cloc 1.96 gives the same counts for the C, HTML, Rust, Kotlin and Swift samples; for the
// others it counts as comments the lines of strings and here-documents that begin with a
// comment marker, and the inner lines of every triple-quoted Python string, assigned or
// passed ones too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "languages/comment_lines.hpp"
#include "languages/language_table.hpp"

namespace velloran::languages {
namespace {

namespace fs = std::filesystem;

struct Counts {
    int blank = 0;
    int comment = 0;
    int code = 0;

    void add(LineKind kind) {
        ++(kind == LineKind::blank ? blank : kind == LineKind::comment ? comment : code);
    }
    bool operator==(const Counts&) const = default;
};

void PrintTo(const Counts& counts, std::ostream* out) {
    *out << "blank " << counts.blank << " comment " << counts.comment << " code "
         << counts.code;
}

std::vector<std::string> lines_of_file(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

Counts expected_counts(const std::string& first_line) {
    Counts counts;
    const std::size_t at = first_line.find("expect:");
    if (at == std::string::npos) return {-1, -1, -1};
    std::sscanf(first_line.c_str() + at, "expect: blank %d comment %d code %d", &counts.blank,
                &counts.comment, &counts.code);
    return counts;
}

// Each line whole, or in pieces of `piece_size` bytes (cut anywhere: the samples are ASCII
// where pieces could part a character, and the classifier reads bytes).
Counts count_lines(const Language& language, const std::vector<std::string>& lines,
                   std::size_t piece_size) {
    CommentLines classifier(language);
    Counts counts;
    for (const std::string_view line : lines) {
        if (piece_size == 0) {
            counts.add(classifier.classify(line));
            continue;
        }
        for (std::size_t at = 0; at < line.size(); at += piece_size) {
            classifier.add_piece(line.substr(at, piece_size));
        }
        counts.add(classifier.end_pieces());
    }
    return counts;
}

std::vector<fs::path> samples() {
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(VELLORAN_LANGUAGE_SAMPLES)) {
        paths.push_back(entry.path());
    }
    std::ranges::sort(paths);
    return paths;
}

class LanguageSampleTest : public ::testing::TestWithParam<fs::path> {};

TEST_P(LanguageSampleTest, CountsAsItsFirstLineSays) {
    const fs::path& path = GetParam();
    const Language* language = find_language(path.filename().string());
    ASSERT_NE(language, nullptr) << path;
    const std::vector<std::string> lines = lines_of_file(path);
    ASSERT_FALSE(lines.empty()) << path;
    const Counts expected = expected_counts(lines.front());
    EXPECT_EQ(count_lines(*language, lines, 0), expected) << path;
    EXPECT_EQ(count_lines(*language, lines, 3), expected) << path << ", in pieces";
}

INSTANTIATE_TEST_SUITE_P(Samples, LanguageSampleTest, ::testing::ValuesIn(samples()),
                         [](const auto& info) {
                             std::string name = info.param.filename().string();
                             std::ranges::replace_if(
                                 name,
                                 [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                                 '_');
                             return name;
                         });

}  // namespace
}  // namespace velloran::languages
