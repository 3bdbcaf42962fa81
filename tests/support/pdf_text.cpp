#include "support/pdf_text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "support/run_program.hpp"

namespace velloran::testing {

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

std::string without_blanks(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        if (c != ' ' && c != '\t') kept += c;
    }
    return kept;
}

std::vector<std::string> pdf_page_lines(const std::string& pdf, std::size_t page) {
    const std::string number = std::to_string(page);
    const auto result = run_program(
        {"pdftotext", "-f", number, "-l", number, "-layout", "-enc", "UTF-8", pdf, "-"});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    std::vector<std::string> lines;
    for (const std::string& line : lines_of(result.out)) {
        std::string text = without_blanks(line);
        std::erase(text, '\f');
        if (!text.empty()) lines.push_back(text);
    }
    return lines;
}

void expect_same_lines(const std::vector<std::string>& read,
                       const std::vector<std::string>& expected, std::size_t page) {
    EXPECT_EQ(read.size(), expected.size()) << "lines on page " << page;
    for (std::size_t i = 0; i < std::min(read.size(), expected.size()); ++i) {
        EXPECT_EQ(read[i], expected[i]) << "page " << page << ", line " << i;
        if (read[i] != expected[i]) return;
    }
}

int pdf_page_count(const std::string& pdf) {
    const std::string pages = pdf_info_field(pdf, "Pages");
    return pages.empty() ? -1 : std::stoi(pages);
}

std::string pdf_info_field(const std::string& pdf, std::string_view field) {
    const auto info = run_program({"pdfinfo", pdf});
    for (const std::string& line : lines_of(info.out)) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            const auto value = line.find_first_not_of(' ', field.size() + 1);
            return value == std::string::npos ? std::string() : line.substr(value);
        }
    }
    return {};
}

}  // namespace velloran::testing
