/*
 * Opens a .docx, checks that it really is a Word document, and gives access to its paragraphs and
 * first section. Opening runs from file to bytes to Package to the parsed main part, and a
 * Document exists only once all checks have passed. The package owns the parsed tree, and the body
 * node and the handles given out point into it. The first body-level paragraph is wrapped in a
 * CodeParagraph, which is why saving takes a different path when there is one.
 */
#include "docx/wordprocessing/document.hpp"

#include <string_view>
#include <utility>

#include "docx/packaging/docx_error.hpp"
#include "docx/packaging/namespaces.hpp"
#include "docx/packaging/package.hpp"
#include "platform/atomic_file.hpp"
#include "platform/data_folder.hpp"
#include "platform/native_path.hpp"
#include "platform/regular_file.hpp"

namespace velloran::docx {
namespace {

std::string read_whole_file(const std::filesystem::path& path) {
    // Throws on every call, so the value() calls below are reached only on success.
    const auto fail = [&path](const FileFault& fault) {
        throw DocxError("cannot read \"" + text_of_path(path) + "\": " + fault.reason());
    };
    auto opened = open_regular_file(text_of_path(path).c_str(), OpenWait::may_wait);
    if (!opened) fail(opened.fault());
    auto bytes = read_to_end(opened.value().fd.get(), opened.value().size);
    if (!bytes) fail(bytes.fault());
    return std::move(bytes).value();
}

// The section properties of a body-level paragraph (a section break) or of the body itself,
// searching content controls at body level too.
pugi::xml_node first_section_in(pugi::xml_node container) {
    // The first match in document order wins, because a section break inside a paragraph describes
    // the section that ends there. With a plain paragraph, then a content control holding a break,
    // then the body's own w:sectPr, the one in the content control is returned.
    for (const auto child : container.children()) {
        const std::string_view name = child.name();
        if (name == "w:p") {
            if (auto properties = child.child("w:pPr").child("w:sectPr")) return properties;
        } else if (name == "w:sdt") {
            // A control without w:sdtContent gives a null node, which has no children, so the
            // search simply goes on.
            if (auto properties = first_section_in(child.child("w:sdtContent"))) return properties;
        } else if (name == "w:sectPr") {
            return child;
        }
    }
    return {};
}

}  // namespace

Document::Document(std::unique_ptr<Package> package, std::string main_part, pugi::xml_node body)
    : package_(std::move(package)), main_part_(std::move(main_part)), body_(body) {
    // Without a body-level w:p the pointer stays null, and the methods that use it test for that.
    if (const auto paragraph = body_.child("w:p")) {
        code_paragraph_ = std::make_unique<CodeParagraph>(paragraph);
    }
}
// Moving transfers the unique_ptrs but leaves the Package and CodeParagraph where they are, so
// handles pointing at them survive. These are defaulted here because Package is incomplete in the
// header.
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

Document Document::open_template() { return open(data_folder() / "template.docx"); }

Document Document::open(const std::filesystem::path& path) {
    return read(read_whole_file(path), text_of_path(path));
}

// Each check relies on the one before it, and not_a_document() always throws, so `main_part` is
// dereferenced only when it is set.
Document Document::read(std::string bytes, std::string origin) {
    auto package = std::make_unique<Package>(Package::read(std::move(bytes), std::move(origin)));
    const auto not_a_document = [&package](const std::string& reason) {
        throw DocxError("\"" + package->origin() + "\" is not a Word document: " + reason);
    };
    const auto main_part = package->read_relationships("").first_target_of_type(names::office_document_type);
    if (!main_part) not_a_document("the package names no main document part");
    if (!package->has_part(*main_part)) {
        not_a_document("its main document part \"" + *main_part + "\" is missing");
    }
    const std::string_view content_type = package->read_content_types().of(*main_part);
    if (content_type != names::main_document_content_type) {
        not_a_document("its main part \"" + *main_part + "\" has content type \"" +
                       std::string(content_type) + "\"");
    }
    const auto root = package->edit_xml(*main_part).document_element();
    // The prefix itself is tested because elements are looked up by literal names such as
    // "w:body". A document binding the same namespace to another prefix is refused. An empty part
    // gives a null root, whose empty name fails as well.
    if (std::string_view(root.name()) != "w:document" ||
        names::wordprocessing_ns != root.attribute("xmlns:w").value()) {
        not_a_document("its main part \"" + *main_part + "\" holds no w:document");
    }
    const auto body = root.child("w:body");
    if (!body) not_a_document("its main part \"" + *main_part + "\" has no w:body");
    return Document(std::move(package), *main_part, body);
}

std::vector<Paragraph> Document::paragraphs() const {
    std::vector<Paragraph> found;
    if (!code_paragraph_) return found;
    // The first handle is made from the CodeParagraph, not from its node, so that text appended
    // through it joins the held runs. Siblings after it are plain nodes.
    found.emplace_back(*code_paragraph_);
    for (auto paragraph = code_paragraph_->node().next_sibling("w:p"); paragraph;
         paragraph = paragraph.next_sibling("w:p")) {
        found.emplace_back(paragraph);
    }
    return found;
}

Paragraph Document::first_paragraph() const {
    if (!code_paragraph_) {
        throw DocxError("document from \"" + origin() + "\": its body holds no paragraph");
    }
    return Paragraph(*code_paragraph_);
}

Section Document::first_section() {
    const auto properties = first_section_in(body_);
    if (!properties) {
        throw DocxError("document from \"" + origin() + "\": it has no section (w:sectPr)");
    }
    return Section(*package_, main_part_, properties);
}

void Document::save(const std::filesystem::path& path) const {
    // The package bytes are complete before replace() is called, so an error while building them
    // never reaches the file. The code paragraph's write() is needed because its held runs are
    // missing from the tree.
    AtomicFile::replace(text_of_path(path), code_paragraph_ ? code_paragraph_->write(*package_, main_part_)
                                              : package_->write());
}

const std::string& Document::origin() const { return package_->origin(); }

}  // namespace velloran::docx
