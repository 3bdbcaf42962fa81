#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "processors/file_processor_base.hpp"
#include "processors/kept_lines.hpp"

namespace velloran {

class FileInfo;

// The language registry: maps each registry key (an extension with its dot, or a whole
// file name) to one of the 49 language processors, and reads a file through the processor
// that its whole name, or else its extension, selects.
//
// Rules, in the order they apply:
//  1. Processors are registered in a fixed order; a key listed by two processors belongs
//     to the later one but keeps the place where it was first registered.
//  2. Keys compare as whole texts, case-sensitively.
//  3. Selection tries the last component of the file's path first, then its extensions from
//     the longest (languages::find_by_file_name); every key has at most one dot, so only the
//     last extension can select.
//  4. A file that selects no processor yields no line and is never opened.
//
// Every registry builds its own processors and filters; none change after construction.
class FileProcessor {
public:
    FileProcessor();

    bool has_interest(std::string_view key) const;
    // As FileProcessorBase::process, through the processor the file's name selects.
    KeptLines process(FileInfo& file, std::size_t block_size = LineReader::default_block_size,
                      TextDecoding decoding = TextDecoding::utf8_only,
                      std::optional<std::string_view> text_read = std::nullopt) const;
    // All keys, each once, in the order each was first registered.
    std::vector<std::string> print_processors() const;
    // The processor under `key`, or null when the key is not registered.
    const FileProcessorBase* get_cached_processor(std::string_view key) const;

private:
    void build_processors();
    void cache_processor(std::unique_ptr<FileProcessorBase> processor);

    std::vector<std::unique_ptr<FileProcessorBase>> owned_processors_;
    std::unordered_map<std::string_view, const FileProcessorBase*> processors_;
    std::vector<std::string_view> keys_in_registration_order_;
};

}  // namespace velloran
