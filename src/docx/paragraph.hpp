#pragma once

#include <pugixml.hpp>

#include <string_view>

#include "docx/run.hpp"

namespace velloran::docx {

// A w:p element of a document or header. A light handle: it stays valid as long as the
// document that holds the paragraph, even when that document is moved.
class Paragraph {
public:
    explicit Paragraph(pugi::xml_node paragraph) : paragraph_(paragraph) {}

    // Appends one run holding `text` by the run rule (see Run::append_text). On a DocxError
    // the paragraph is left as it was.
    Run append_run(std::string_view text);
    // Appends one empty run: no properties, no content.
    Run append_run();

    // Removes every child but the paragraph properties (w:pPr).
    void clear_content();
    // Adds a w:tab stop of `alignment` ("left", "right", ...) at `position` (twentieths of a
    // point) to the paragraph's own w:tabs, in position order after any stop at the same
    // position. Always adds one, even where a stop already stands.
    void add_tab_stop(std::string_view alignment, long long position);
    // Sets w:jc to `value`, replacing any alignment the paragraph had.
    void set_alignment(std::string_view value);

    pugi::xml_node node() const noexcept { return paragraph_; }

private:
    // The paragraph's w:pPr, made (as its first child) when it has none.
    pugi::xml_node properties();

    pugi::xml_node paragraph_;
};

}  // namespace velloran::docx
