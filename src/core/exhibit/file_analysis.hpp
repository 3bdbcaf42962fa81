#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exhibit/duplicate_files.hpp"
#include "exhibit/program_size.hpp"
#include "selection/exclusion_rule.hpp"
#include "selection/selection_settings.hpp"
#include "text/source_decoding.hpp"

namespace velloran {
class FileInfo;
}

namespace velloran::exhibit {

// What the exhibit learns from one file's bytes on its own, worked out ahead of the run on a
// thread of its own; the run then takes it in the file's turn. Views point into the bytes
// read and into `decoded`, so an analysis stays where it was made.
struct FileAnalysis {
    struct KeptLine {
        std::string_view text;       // without its line end
        std::uint64_t source_line;   // its physical line number
    };

    // Reading or decoding failed; nothing else is set.
    std::exception_ptr failure{};
    text::DecodedSource decoded{};
    std::string_view text{};  // in UTF-8, without a byte order mark
    std::optional<selection::ExclusionRule::Kind> machine_made{};
    DuplicateFiles::Key content{};
    std::optional<std::string> notice{};
    std::vector<KeptLine> kept{};
    LineCounts counts{};
    std::uint64_t blank_lines = 0;
    std::uint64_t comment_lines = 0;

    // Empties it for the next file, keeping the memory of its lists.
    void clear() noexcept;
};

// Decodes `bytes` (the text must be UTF-8 unless the settings decode other encodings), looks
// whether the text is machine-made (with the selection's rules on), keys it for copies,
// looks for a third party's notice, and sorts its lines into blank, comment and code by the
// file's language. Failures are kept in `into.failure`.
void analyse_file(const FileInfo& file, std::string_view bytes,
                  const selection::SelectionSettings& settings, FileAnalysis& into);

}  // namespace velloran::exhibit
