// Every processor's chain on arbitrary valid text: no crash, and every line read is either
// kept or counted once as blank or comment.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "file_info.hpp"
#include "memory_file.hpp"
#include "processors/file_processor.hpp"
#include "processors/line_reader.hpp"
#include "processors/utf8.hpp"

namespace {

std::vector<std::string> read_lines(const std::string& path) {
    velloran::LineReader reader(path);
    std::vector<std::string> lines;
    while (const auto line = reader.next_line()) lines.emplace_back(*line);
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (velloran::utf8::find_malformation(text)) return -1;  // not valid text: not of interest
    static const velloran::FileProcessor registry;
    // The lines are read once; the reader has a fuzz target of its own.
    const std::vector<std::string> lines = read_lines(velloran::fuzz::MemoryFile(text).path());

    std::set<const velloran::FileProcessorBase*> processors;
    for (const auto& key : registry.print_processors()) {
        processors.insert(registry.get_cached_processor(key));
    }
    for (const auto* processor : processors) {
        velloran::FileInfo record("input", "input", "");
        std::uint64_t kept = 0;
        for (const auto& line : lines) kept += processor->process_line(record, line) ? 1 : 0;
        if (kept + record.blank_lines() + record.comment_lines() != lines.size()) std::abort();
    }
    return 0;
}
