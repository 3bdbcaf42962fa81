#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "processors/kept_lines.hpp"
#include "processors/line_filter_base.hpp"
#include "processors/line_reader.hpp"

namespace velloran {

class FileInfo;

// Base of the language processors. A processor is data: the registry keys of its class and
// its filter chain. Reading and filtering are done here, the same for every language.
class FileProcessorBase {
public:
    FileProcessorBase() = default;  // no keys, empty chain: keeps every line
    virtual ~FileProcessorBase() = default;
    FileProcessorBase(const FileProcessorBase&) = delete;
    FileProcessorBase& operator=(const FileProcessorBase&) = delete;

    // The class's registry keys: extensions with their leading dot, or whole file names.
    std::span<const std::string_view> expected_extensions() const noexcept { return keys_; }
    const std::vector<std::unique_ptr<LineFilterBase>>& filters() const noexcept {
        return filters_;
    }

    // Exact, case-sensitive comparison with the class's keys.
    bool is_interested_in(std::string_view extension_or_filename) const noexcept;

    void add_filter(std::unique_ptr<LineFilterBase> filter);

    // True when the chain keeps the line. The first filter that drops it ends the chain;
    // each filter receives the text the one before it passed on.
    bool process_line(FileInfo& file, std::string_view line) const;

    // The kept lines of the file that `file.file_path()` names, read lazily, or taken from
    // `text_read`, the file's bytes read whole already.
    KeptLines process(FileInfo& file, std::size_t block_size = LineReader::default_block_size,
                      TextDecoding decoding = TextDecoding::utf8_only,
                      std::optional<std::string_view> text_read = std::nullopt) const;

protected:
    // `keys` must have static storage: every processor class keeps them in a constant array.
    explicit FileProcessorBase(std::span<const std::string_view> keys) noexcept : keys_(keys) {}

private:
    std::span<const std::string_view> keys_;
    std::vector<std::unique_ptr<LineFilterBase>> filters_;
};

}  // namespace velloran
