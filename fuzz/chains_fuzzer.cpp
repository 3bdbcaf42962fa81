// Every processor's chain on arbitrary valid text: no crash, and every line read is either
// kept, changing no counter, or dropped and counted exactly once, as blank or as comment;
// so lines kept + blank + comment = lines read. One processor, picked by the input, also
// reads the text as a file through its lazy sequence, which must deliver the same lines
// and leave the same counts.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "file_info.hpp"
#include "memory_file.hpp"
#include "processors/file_processor.hpp"
#include "processors/line_reader.hpp"
#include "text/utf8.hpp"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

std::vector<std::string> read_lines(const std::string& path) {
    velloran::LineReader reader(path);
    std::vector<std::string> lines;
    while (const auto line = reader.next_line()) lines.emplace_back(*line);
    return lines;
}

// Each processor once, whichever of its keys the registry keeps.
std::vector<const velloran::FileProcessorBase*> all_processors(
    const velloran::FileProcessor& registry) {
    std::set<const velloran::FileProcessorBase*> seen;
    std::vector<const velloran::FileProcessorBase*> processors;
    for (const auto& key : registry.print_processors()) {
        const auto* processor = registry.get_cached_processor(key);
        if (seen.insert(processor).second) processors.push_back(processor);
    }
    return processors;
}

struct Outcome {
    std::vector<std::string> kept;
    std::uint64_t blank = 0;
    std::uint64_t comment = 0;
};

Outcome run_chain(const velloran::FileProcessorBase& processor,
                  const std::vector<std::string>& lines) {
    velloran::FileInfo record("input", "input", "");
    Outcome outcome;
    for (const auto& line : lines) {
        const std::uint64_t counted_before = record.blank_lines() + record.comment_lines();
        const bool kept = processor.process_line(record, line);
        const std::uint64_t counted_after = record.blank_lines() + record.comment_lines();
        check(counted_after - counted_before == (kept ? 0 : 1));
        if (kept) outcome.kept.push_back(line);
    }
    check(outcome.kept.size() + record.blank_lines() + record.comment_lines() == lines.size());
    outcome.blank = record.blank_lines();
    outcome.comment = record.comment_lines();
    return outcome;
}

Outcome run_sequence(const velloran::FileProcessorBase& processor, const std::string& path) {
    velloran::FileInfo record(path, "input", "");
    Outcome outcome;
    // A small block size, so that line ends fall across blocks.
    for (const std::string_view line : processor.process(record, 7)) {
        outcome.kept.emplace_back(line);
    }
    outcome.blank = record.blank_lines();
    outcome.comment = record.comment_lines();
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (velloran::utf8::find_malformation(text)) return -1;  // not valid text: not of interest
    static const velloran::FileProcessor registry;
    static const auto processors = all_processors(registry);
    const velloran::fuzz::MemoryFile file(text);
    // The lines are read once; the reader has a fuzz target of its own.
    const std::vector<std::string> lines = read_lines(file.path());

    for (const auto* processor : processors) run_chain(*processor, lines);

    const auto& picked = *processors[size == 0 ? 0 : data[size - 1] % processors.size()];
    const Outcome expected = run_chain(picked, lines);
    const Outcome streamed = run_sequence(picked, file.path());
    check(streamed.kept == expected.kept);
    check(streamed.blank == expected.blank && streamed.comment == expected.comment);
    return 0;
}
