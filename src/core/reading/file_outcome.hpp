#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "file_info.hpp"
#include "reading/source_file_reader.hpp"
#include "selection/exclusion_rule.hpp"

namespace velloran {

// What a reading thread found in one file, for the run to take in the file's turn.
struct FileOutcome {
    // The file's record, with its counts and encoding as reading the whole file left them.
    FileInfo file;
    // The kept lines one after the other, each with its line feed but perhaps the last.
    std::string kept_text{};
    std::uint64_t kept_lines = 0;
    // How the file failed after its kept lines, or null.
    std::exception_ptr failure{};
    // The rule that leaves the file out by its text; it was then not read for lines.
    std::optional<selection::ExclusionRule::Kind> left_out{};
    // Too large to hold whole: the run reads it itself, in its turn.
    bool read_in_turn = false;
    // The file read whole to judge it by its text; its lines are then taken from these bytes
    // rather than read again. Given back once the file is read.
    SourceFileReader text_read{};
};

}  // namespace velloran
