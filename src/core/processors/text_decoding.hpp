#pragma once

namespace velloran {

// What the line reader does with a file that is not valid UTF-8.
enum class TextDecoding {
    utf8_only,     // refuse it (SourceReadError)
    any_encoding,  // decode it from the encoding it was saved in (text::decode_source)
};

}  // namespace velloran
