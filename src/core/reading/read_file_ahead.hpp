#pragma once

#include <cstdint>
#include <optional>

#include "processors/kept_lines.hpp"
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
    // Whether the kept lines themselves are wanted, or only their count.
    bool keep_text = true;
    // A larger file is only opened, and left for the run to read in its turn.
    std::uint64_t largest_file_held = 4 << 20;
    // A file judged by its text is read once when it is no larger than this: its lines come
    // from the bytes read for the judgement. A larger one is read again, so that the files
    // opened ahead do not hold their whole text.
    std::uint64_t largest_text_held = 256 << 10;
};

// The first step with the file of `outcome.file`: judges it by its text when asked, then
// opens it. Gives the file's lines to read, if any, and sets `line_bound` to what the file
// can give the run: its size (a line holds at least its line end), or zero. A failure is
// kept in `outcome.failure`.
std::optional<KeptLines> open_file_ahead(const AheadReading& reading, FileOutcome& outcome,
                                         std::uint64_t& line_bound);

// The second step: reads the opened file through its language's filters into `outcome`.
// `size` is the size it was opened with.
void read_opened_file(const AheadReading& reading, KeptLines& lines, std::uint64_t size,
                      FileOutcome& outcome);

}  // namespace velloran
