#pragma once

#include <string>
#include <string_view>

namespace velloran::docx {

// `text` as XML 1.0 can hold it: the characters XML forbids (C0 controls other than tab,
// line feed and carriage return; U+FFFE and U+FFFF) are dropped, so that one stray form
// feed in an old source file neither ends a run nor yields a document that word
// processors refuse. Returns `text` itself when nothing is dropped, else a view of
// `scratch`. Throws DocxError when `text` is not valid UTF-8, which no reader would accept.
std::string_view xml_safe_text(std::string_view text, std::string& scratch);

}  // namespace velloran::docx
