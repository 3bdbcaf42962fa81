#pragma once

#include <cstdint>
#include <string>

namespace velloran::layout {

// One line as printed on a page, and where it came from: a kept line wider than a page
// gives several printed lines with the same source.
struct PrintedLine {
    std::string text;
    std::uint32_t file = 0;         // the source file's place in the run's file list
    std::uint64_t source_line = 0;  // the file's own physical line number, from 1
};

}  // namespace velloran::layout
