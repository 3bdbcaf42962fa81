#pragma once

#include <pugixml.hpp>

#include <string_view>

#include "docx/wordprocessing/run.hpp"

namespace velloran::docx {

class CodeParagraph;

// A w:p element of a document or header. A light handle: it stays valid as long as the
// document that holds the paragraph, even when that document is moved.
//
// The handle of the code paragraph passes runs appended with text to it, which holds them
// as text until the save (see CodeParagraph); every other paragraph gets them as nodes.
class Paragraph {
public:
    explicit Paragraph(pugi::xml_node paragraph) : paragraph_(paragraph) {}
    explicit Paragraph(CodeParagraph& code);

    // Appends one run holding `text` by the run rule (see append_run_xml). On a DocxError
    // the paragraph is left as it was.
    void append_run(std::string_view text);
    // Appends one empty run: no properties, no content. In the code paragraph the runs held
    // as text move into the tree first, so that the new run follows them.
    Run append_run();

    // Removes the line break that ends the paragraph's last run, if it ends with one. The
    // paragraph end closes that line already; the break would add an empty line.
    void drop_final_line_break();

    // Removes every child but the paragraph properties (w:pPr), and any run held as text.
    void clear_content();
    // Adds a w:tab stop of `alignment` ("left", "right", ...) at `position` (twentieths of a
    // point) to the paragraph's own w:tabs, in position order after any stop at the same
    // position. Always adds one, even where a stop already stands.
    void add_tab_stop(std::string_view alignment, long long position);
    // Makes the paragraph start a new page (w:pageBreakBefore).
    void set_page_break_before();
    // A new empty paragraph right after this one, with a copy of this one's properties.
    Paragraph add_paragraph_after() const;
    // Sets w:jc to `value`, replacing any alignment the paragraph had.
    void set_alignment(std::string_view value);

    // The w:p element. Runs that the code paragraph holds as text are not in it.
    pugi::xml_node node() const noexcept { return paragraph_; }

private:
    // The paragraph's w:pPr, made (as its first child) when it has none.
    pugi::xml_node properties();

    pugi::xml_node paragraph_;
    CodeParagraph* code_ = nullptr;
};

}  // namespace velloran::docx
