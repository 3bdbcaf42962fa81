#pragma once

#include <pugixml.hpp>

#include <string_view>

#include "docx/wordprocessing/run.hpp"

namespace velloran::docx {

class Package;

// A w:p element of a document or header. A light handle: it stays valid as long as the
// document that holds the paragraph, even when that document is moved.
//
// Runs appended with text are written as XML text beside the tree (see DeferredXml), which
// keeps a million code lines cheap; every other operation on the paragraph first parses
// them into the tree.
class Paragraph {
public:
    Paragraph(pugi::xml_node paragraph, Package& package)
        : paragraph_(paragraph), package_(&package) {}

    // Appends one run holding `text` by the run rule (see append_run_xml). On a DocxError
    // the paragraph is left as it was.
    void append_run(std::string_view text);
    // Appends one empty run: no properties, no content.
    Run append_run();

    // Removes the line break that ends the paragraph's last run, if it ends with one. The
    // paragraph end closes that line already; the break would add an empty line.
    void drop_final_line_break();

    // Removes every child but the paragraph properties (w:pPr).
    void clear_content();
    // Adds a w:tab stop of `alignment` ("left", "right", ...) at `position` (twentieths of a
    // point) to the paragraph's own w:tabs, in position order after any stop at the same
    // position. Always adds one, even where a stop already stands.
    void add_tab_stop(std::string_view alignment, long long position);
    // Sets w:jc to `value`, replacing any alignment the paragraph had.
    void set_alignment(std::string_view value);

    // The w:p element, with every run in the tree.
    pugi::xml_node node() const;

private:
    // The paragraph's w:pPr, made (as its first child) when it has none.
    pugi::xml_node properties();

    pugi::xml_node paragraph_;
    Package* package_;
};

}  // namespace velloran::docx
