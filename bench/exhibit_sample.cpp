/*
 * Builds a repeatable exhibit by cycling through eight fixed lines of code and ending each with
 * its index, so that no two lines share a text.
 */
#include "exhibit_sample.hpp"

#include <array>
#include <string>
#include <string_view>

#include "layout/page_format.hpp"

namespace velloran::bench {
namespace {

constexpr std::array<std::string_view, 8> sample_lines{
    "int main(int argc, char** argv) {",
    "    // 读取配置文件，初始化日志：日文人大",
    "    const std::string title = \"软件著作权登记\";",
    "    for (std::size_t i = 0; i < files.size(); ++i) {",
    "        process(files[i]);  // 处理每一个源文件",
    "    }",
    "    return report(\"完成：\", count);  // ＯＫ",
    "}",
};

}  // namespace

layout::ExhibitLines sample_exhibit(std::size_t pages) {
    layout::ExhibitLines exhibit;
    const std::size_t count = pages * layout::lines_per_page;
    exhibit.lines.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        exhibit.lines.push_back({.text = std::string(sample_lines[i % sample_lines.size()]) +
                                         " " + std::to_string(i),
                                 .file = 0,
                                 .source_line = i + 1});
    }
    exhibit.program_lines = count;
    // Both marks sit at the end of the lines, so no gap lies between them.
    exhibit.head_end = exhibit.tail_start = count;
    return exhibit;
}

}  // namespace velloran::bench
