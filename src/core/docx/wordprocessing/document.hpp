#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "docx/wordprocessing/code_paragraph.hpp"
#include "docx/wordprocessing/paragraph.hpp"
#include "docx/wordprocessing/section.hpp"

namespace velloran::docx {

class Package;

// A WordprocessingML document held in memory, read whole from a .docx and written whole
// to one. Only the main part (and a header that is asked for) is ever parsed and written
// anew; every other part of the package leaves as it came in. The body's first paragraph
// is the code paragraph, whose runs wait as text until the save (see CodeParagraph).
// Move-only; paragraph, section and header handles stay valid when the document is moved.
class Document {
public:
    // The built-in template, template.docx in the program's data folder.
    static Document open_template();
    // Throws DocxError naming `path` when it cannot be read or is no Word document.
    static Document open(const std::filesystem::path& path);
    // `origin` names the bytes in messages.
    static Document read(std::string bytes, std::string origin);

    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    ~Document();

    // The paragraphs that are direct children of w:body, in document order; paragraphs in
    // tables, text boxes or content controls are not among them.
    std::vector<Paragraph> paragraphs() const;
    // The first of them, the code paragraph; throws DocxError when the body holds none.
    Paragraph first_paragraph() const;
    // The first w:sectPr in document order; throws DocxError when there is none.
    Section first_section();

    // Writes the whole package to `path`, replacing a file there whole, through a temporary
    // file in the same folder: a failed save leaves an existing file untouched and no
    // temporary file behind. Throws SaveError naming the path and the reason.
    void save(const std::filesystem::path& path) const;

    const std::string& origin() const;

private:
    Document(std::unique_ptr<Package> package, std::string main_part, pugi::xml_node body);

    std::unique_ptr<Package> package_;
    std::string main_part_;
    pugi::xml_node body_;
    std::unique_ptr<CodeParagraph> code_paragraph_;  // none when the body holds no paragraph
};

}  // namespace velloran::docx
