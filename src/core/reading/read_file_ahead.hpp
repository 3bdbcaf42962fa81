#pragma once

#include <cstdint>
#include <functional>

#include "processors/text_decoding.hpp"
#include "reading/file_outcome.hpp"

namespace velloran {

class FileProcessor;

// How a reading thread reads each file: what the run itself would do with it.
struct AheadReading {
    const FileProcessor& registry;
    TextDecoding decoding = TextDecoding::utf8_only;
    // Whether machine-made files are told by their text first, and then left out.
    bool judge_by_text = false;
    // A larger file is only opened, and left for the run to read in its turn.
    std::uint64_t largest_file_held = 4 << 20;
};

// Reads the file of `outcome.file` whole, through its language's filters, into `outcome`.
// `opened` hears, as soon as the file is open, a bound of the lines it can keep: its size
// (a line holds at least its line end), or zero when nothing is read.
void read_file_ahead(const AheadReading& reading, FileOutcome& outcome,
                     const std::function<void(std::uint64_t)>& opened);

}  // namespace velloran
