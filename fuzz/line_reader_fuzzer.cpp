// Arbitrary bytes read with block sizes 1, 3, one picked by the input and the default must
// give the same lines and the same verdict. The verdict is checked against the whole input
// as well: it is valid exactly when the input is UTF-8, and a failure names the line and the
// byte offset of the input's first faulty sequence. The lines joined back equal the input
// with its line ends turned into line feeds, up to the line that holds that sequence.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "memory_file.hpp"
#include "processors/line_reader.hpp"
#include "processors/source_read_error.hpp"
#include "text/utf8.hpp"

namespace {

struct Reading {
    std::vector<std::string> lines;
    std::string failure;  // empty when the whole input was valid
    bool closed_after = false;
};

Reading read_with_block_size(const std::string& path, std::size_t block_size) {
    Reading reading;
    velloran::LineReader reader(path, block_size);
    try {
        while (const auto line = reader.next_line()) reading.lines.emplace_back(*line);
    } catch (const velloran::SourceReadError& error) {
        reading.failure = error.what();
    }
    // Both at the end and after a failure the file is closed, and the reader stays done.
    reading.closed_after = !reader.is_open() && !reader.next_line();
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

// Where the line holding byte `offset` begins: after the last line end before it.
std::size_t line_start_before(std::string_view bytes, std::size_t offset) {
    const auto end = bytes.substr(0, offset).find_last_of("\r\n");
    return end == std::string_view::npos ? 0 : end + 1;
}

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const velloran::fuzz::MemoryFile file(bytes);
    const Reading reference =
        read_with_block_size(file.path(), velloran::LineReader::default_block_size);
    check(reference.closed_after);
    // A block size the input chooses moves block ends across every part of a line.
    const std::size_t picked = size == 0 ? 2 : 2 + data[0] % 62;
    for (const std::size_t block_size : {std::size_t{1}, std::size_t{3}, picked}) {
        const Reading other = read_with_block_size(file.path(), block_size);
        check(other.lines == reference.lines);
        check(other.failure == reference.failure);
        check(other.closed_after);
    }

    std::string joined;
    for (const auto& line : reference.lines) {
        check(!line.empty());
        check(line.find('\r') == std::string::npos);
        check(line.find('\n') == std::string::npos || line.find('\n') == line.size() - 1);
        joined += line;
    }
    const auto fault = velloran::utf8::find_malformation(bytes);
    if (!fault) {
        check(reference.failure.empty());
        check(joined == with_line_feeds(bytes));
        return 0;
    }
    // Line ends are ASCII and never part of a multi-byte sequence, so the first faulty
    // sequence of the whole input is the first of any line.
    check(joined == with_line_feeds(bytes.substr(0, line_start_before(bytes, fault->offset))));
    const std::string where = "at line " + std::to_string(reference.lines.size() + 1) +
                              ", byte offset " + std::to_string(fault->offset);
    check(reference.failure.ends_with(where));
    return 0;
}
