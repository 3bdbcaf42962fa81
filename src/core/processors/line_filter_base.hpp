#pragma once

#include <string_view>

namespace velloran {

class FileInfo;

// What a filter hands on: the text for the next filter of the chain, and whether the line
// is dropped. A dropped line ends the chain.
struct FilterResult {
    std::string_view text;
    bool dropped = false;
};

// A line filter keeps no state of its own: what it must remember between lines and what it
// counts live in the FileInfo it is handed, so one object serves any number of files.
class LineFilterBase {
public:
    virtual ~LineFilterBase() = default;

    // `line` is the text the previous filter passed on (the line as read, for the first).
    virtual FilterResult filter(FileInfo& file, std::string_view line) const;
};

}  // namespace velloran
