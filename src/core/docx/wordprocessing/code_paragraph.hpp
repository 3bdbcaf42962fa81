#pragma once

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velloran::docx {

class Package;

// The paragraph the code lines go to, the body's first w:p. A large extraction gives it a
// million runs; they are held as XML text beside the tree rather than as nodes in it (a
// third of the time and a seventh of the memory, see bench/README.md) and are written after
// the paragraph's children when the package is written. The last run is held as its text
// until another run follows it, so that its final line break can still be dropped.
//
// Owned by the document and neither copied nor moved: paragraph handles point to it.
class CodeParagraph {
public:
    explicit CodeParagraph(pugi::xml_node paragraph) : paragraph_(paragraph) {}
    CodeParagraph(const CodeParagraph&) = delete;
    CodeParagraph& operator=(const CodeParagraph&) = delete;

    // The w:p element. The held runs are not among its children.
    pugi::xml_node node() const noexcept { return paragraph_; }
    bool holds_runs() const noexcept { return last_run_.has_value(); }

    // Holds one more run, made of `text` by the run rule (see append_run_xml). Throws
    // DocxError when `text` is not valid UTF-8, and then holds nothing new.
    void append_run(std::string_view text);
    // Removes the line break that ends the last held run, if it ends with one.
    void drop_final_line_break();
    void discard_runs();
    // Parses the held runs into the tree after the paragraph's children; none is held then.
    void move_runs_into_tree();

    // `package`, in whose part `part` the paragraph stands, as the bytes of a zip archive,
    // with the held runs after the paragraph's children. The runs stay held. A processing
    // instruction stands after those children during the call, to find their place in the
    // part's text; the tree is as it was when the call returns.
    std::string write(const Package& package, std::string_view part) const;

private:
    std::string& block_with_room();
    // The held runs as XML, in order; the last run's XML is made in `last_run_xml`.
    std::vector<std::string_view> runs_xml(std::string& last_run_xml) const;

    pugi::xml_node paragraph_;
    std::vector<std::string> blocks_;      // the runs before the last, as XML, about 1 MiB each
    std::optional<std::string> last_run_;  // the last run's text, as xml_safe_text gives it
};

}  // namespace velloran::docx
