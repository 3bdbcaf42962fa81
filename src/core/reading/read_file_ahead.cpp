#include "reading/read_file_ahead.hpp"

#include "processors/file_processor.hpp"
#include "selection/machine_made_file.hpp"

namespace velloran {

void read_file_ahead(const AheadReading& reading, FileOutcome& outcome,
                     const std::function<void(std::uint64_t)>& opened) {
    FileInfo& file = outcome.file;
    try {
        if (reading.judge_by_text) {
            outcome.left_out = selection::machine_made_rule_of_file(file.file_path());
            if (outcome.left_out) {
                opened(0);
                return;
            }
        }
        KeptLines lines =
            reading.registry.process(file, LineReader::default_block_size, reading.decoding);
        const std::uint64_t size = lines.open();
        opened(size);
        if (size > reading.largest_file_held) {
            outcome.read_in_turn = true;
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
