// Arbitrary bytes read with block sizes 1, 3 and the default must give the same lines and the
// same verdict, and the lines joined back must equal the input with its line ends turned into
// line feeds, up to the line that holds the first faulty byte.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "memory_file.hpp"
#include "processors/line_reader.hpp"
#include "processors/source_read_error.hpp"

namespace {

struct Reading {
    std::vector<std::string> lines;
    std::string failure;  // empty when the whole input was valid
};

Reading read_with_block_size(const std::string& path, std::size_t block_size) {
    Reading reading;
    velloran::LineReader reader(path, block_size);
    try {
        while (const auto line = reader.next_line()) reading.lines.emplace_back(*line);
    } catch (const velloran::SourceReadError& error) {
        reading.failure = error.what();
    }
    return reading;
}

std::string with_line_feeds(std::string_view bytes) {
    std::string normalised;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            normalised += '\n';
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            normalised += bytes[i];
        }
    }
    return normalised;
}

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const velloran::fuzz::MemoryFile file(bytes);
    const Reading reference = read_with_block_size(file.path(), velloran::LineReader::default_block_size);
    for (const std::size_t block_size : {std::size_t{1}, std::size_t{3}}) {
        const Reading other = read_with_block_size(file.path(), block_size);
        check(other.lines == reference.lines);
        check(other.failure == reference.failure);
    }
    std::string joined;
    for (const auto& line : reference.lines) {
        check(!line.empty());
        check(line.find('\r') == std::string::npos);
        check(line.find('\n') == std::string::npos || line.find('\n') == line.size() - 1);
        joined += line;
    }
    const std::string normalised = with_line_feeds(bytes);
    if (reference.failure.empty()) {
        check(joined == normalised);
    } else {
        check(normalised.starts_with(joined) && joined.size() < normalised.size());
    }
    return 0;
}
