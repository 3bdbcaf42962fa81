#pragma once

#include "processors/line_filter_base.hpp"

namespace velloran {

// Drops the lines of comment blocks that open with `start_marker` in the first column of
// the text received. Inside a block every line is dropped; the block ends at a line whose
// last characters, trailing blanks aside, are the end marker of the marker that opened it.
// The file's one comment-block flag is shared by every block filter of a chain.
class BlockCommentFilter : public LineFilterBase {
public:
    FilterResult filter(FileInfo& file, std::string_view line) const final;

protected:
    // Both markers must have static storage: the file record keeps a view of the end marker.
    BlockCommentFilter(std::string_view start_marker, std::string_view end_marker) noexcept
        : start_marker_(start_marker), end_marker_(end_marker) {}

private:
    std::string_view start_marker_;
    std::string_view end_marker_;
};

}  // namespace velloran
