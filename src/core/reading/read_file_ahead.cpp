#include "reading/read_file_ahead.hpp"

#include "processors/file_processor.hpp"
#include "selection/machine_made_file.hpp"

namespace velloran {

std::optional<KeptLines> open_file_ahead(const AheadReading& reading, FileOutcome& outcome,
                                         std::uint64_t& line_bound) {
    line_bound = 0;
    try {
        if (reading.judge_by_text) {
            outcome.left_out = selection::machine_made_rule_of_file(outcome.file.file_path());
            if (outcome.left_out) return std::nullopt;
        }
        KeptLines lines = reading.registry.process(outcome.file, LineReader::default_block_size,
                                                   reading.decoding);
        line_bound = lines.open();
        if (line_bound > reading.largest_file_held) {
            outcome.read_in_turn = true;
            return std::nullopt;
        }
        return lines;
    } catch (...) {
        outcome.failure = std::current_exception();
        return std::nullopt;
    }
}

void read_opened_file(const AheadReading& reading, KeptLines& lines, std::uint64_t size,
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
        outcome.failure = std::current_exception();
    }
}

}  // namespace velloran
