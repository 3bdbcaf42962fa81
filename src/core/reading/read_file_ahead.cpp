/*
 * Reads one file ahead of the run in two steps, so that the pool can open a batch in order and
 * count the sizes before reading that batch's lines. Both steps share the outcome: bytes loaded to
 * judge the text stay there and may supply the lines. Exceptions met while opening or reading are
 * stored in it for the run to rethrow.
 */
#include "reading/read_file_ahead.hpp"

#include "platform/out_of_memory.hpp"
#include "processors/file_processor.hpp"
#include "selection/machine_made_text.hpp"

namespace velloran {
namespace {

void read_kept_lines(const AheadReading& reading, KeptLines& lines, std::uint64_t size,
                     FileOutcome& outcome) {
    try {
        if (!reading.keep_text) {
            while (lines.next()) ++outcome.kept_lines;
            return;
        }
        outcome.kept_text.reserve(size);
        while (const auto line = lines.next()) {
            outcome.kept_text += *line;
            ++outcome.kept_lines;
        }
    } catch (...) {
        // Lines kept before the failure stay in the outcome; the run exports them before it
        // rethrows.
        outcome.failure = failure_on_file(outcome.file.file_path());
    }
}

}  // namespace

std::optional<KeptLines> open_file_ahead(const AheadReading& reading, FileOutcome& outcome,
                                         std::uint64_t& line_bound) {
    line_bound = 0;
    try {
        std::optional<std::string_view> text;
        if (reading.judge_by_text) {
            text = outcome.text_read.read(outcome.file.file_path());
            outcome.left_out = selection::machine_made_rule(*text);
            // At the default limit, a text of 256 KiB is kept and one byte more is released; the
            // view is then reset, since its bytes are gone.
            if (outcome.left_out || text->size() > reading.largest_text_held) {
                outcome.text_read = {};
                if (outcome.left_out) return std::nullopt;
                text.reset();
            }
        }
        KeptLines lines = reading.registry.process(outcome.file, LineReader::default_block_size,
                                                   reading.decoding, text);
        line_bound = lines.open();
        // The bound stays set for a file left to the run, so its size still counts towards the
        // lines ahead.
        if (line_bound > reading.largest_file_held) {
            outcome.read_in_turn = true;
            outcome.text_read = {};
            return std::nullopt;
        }
        return lines;
    } catch (...) {
        outcome.failure = failure_on_file(outcome.file.file_path());
        return std::nullopt;
    }
}

void read_opened_file(const AheadReading& reading, KeptLines& lines, std::uint64_t size,
                      FileOutcome& outcome) {
    read_kept_lines(reading, lines, size, outcome);
    lines = {};  // before the bytes it may take its lines from
    outcome.text_read = {};
}

}  // namespace velloran
