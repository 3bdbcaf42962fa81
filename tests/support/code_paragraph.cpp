#include "support/code_paragraph.hpp"

#include <string_view>

#include "support/docx_package.hpp"

namespace velloran::testing {
namespace {

std::string run_text(pugi::xml_node run) {
    std::string text;
    for (const auto child : run.children()) {
        const std::string_view name = child.name();
        if (name == "w:t") text += child.text().get();
        if (name == "w:tab") text += '\t';
        if (name == "w:br") text += '\n';
        if (name == "w:instrText") text += std::string("{") + child.text().get() + "}";
    }
    return text;
}

}  // namespace

std::vector<std::string> code_runs(const std::filesystem::path& docx) {
    const auto xml = DocxPackage::read(docx).xml("word/document.xml");
    std::vector<std::string> runs;
    for (const auto run : xml->child("w:document").child("w:body").child("w:p").children("w:r")) {
        runs.push_back(run_text(run));
    }
    return runs;
}

std::string header_text(const std::filesystem::path& docx) {
    const auto package = DocxPackage::read(docx);
    const auto document = package.xml("word/document.xml");
    const auto section = document->child("w:document").child("w:body").child("w:sectPr");
    std::string id;
    for (const auto reference : section.children("w:headerReference")) {
        if (std::string_view(reference.attribute("w:type").value()) == "default") {
            id = reference.attribute("r:id").value();
        }
    }
    if (id.empty()) return {};
    const auto relationships = package.xml("word/_rels/document.xml.rels");
    const auto relationship = relationships->child("Relationships").find_child_by_attribute("Id", id.c_str());
    const auto header = package.xml("word/" + std::string(relationship.attribute("Target").value()));
    std::string text;
    for (const auto run : header->child("w:hdr").child("w:p").children("w:r")) text += run_text(run);
    return text;
}

}  // namespace velloran::testing
