/*
 * Turns the parts of a saved .docx into plain strings that tests can compare. The readers parse a
 * part through DocxPackage, walk down fixed element names and hand the nodes either to xml_text,
 * for exact XML, or to read_run, for text. read_run also judges whether a run keeps the run rule;
 * code_paragraph_text acts on that verdict, while the other text readers ignore it. pugixml
 * answers a missing element with an empty node, so an absent path gives an empty result rather
 * than an error.
 */
#include "testing/read_back.hpp"

#include <stdexcept>
#include <string_view>

#include "testing/xml_characters.hpp"

namespace velloran::testing {
namespace {

struct RunReading {
    std::string text;
    // Starts true and is only ever turned false, so one offending child marks the whole run
    // whatever follows it.
    bool keeps_run_rule = true;
};

// The empty check comes first because front() and back() are undefined on an empty view.
bool has_blank_edge(std::string_view text) {
    return !text.empty() && (text.front() == ' ' || text.back() == ' ');
}

// Children are read in document order: w:t "a", w:tab, w:t "b", w:br gives a, tab, b, line feed. A
// child that breaks the rule does not end the reading, since code_runs and header_text still want
// the text.
RunReading read_run(pugi::xml_node run) {
    RunReading reading;
    for (const auto child : run.children()) {
        if (child.type() != pugi::node_element) continue;  // layout blanks between elements
        const std::string_view name = child.name();
        if (name == "w:t") {
            const std::string_view text = child.text().get();
            const std::string_view space = child.attribute("xml:space").value();
            // A consumer may trim blanks at the edges of a w:t without "preserve": "  x" would
            // lose its indent, while "x y" is not at risk.
            if (has_blank_edge(text) && space != "preserve") reading.keeps_run_rule = false;
            reading.text += text;
        } else if (name == "w:tab") {
            reading.text += '\t';
        } else if (name == "w:br") {
            // A typed break may be a page or column break, so it breaks the rule though it still
            // reads as a line feed.
            if (child.attribute("w:type")) reading.keeps_run_rule = false;
            reading.text += '\n';
        } else {
            // Run properties and field characters also land here: they add no text but break the
            // rule.
            if (name == "w:instrText") reading.text += std::string("{") + child.text().get() + "}";
            reading.keeps_run_rule = false;
        }
    }
    return reading;
}

// A template because pugixml's named and unnamed child ranges differ in type. The strings are
// copies and outlive the parsed document.
template <typename Nodes>
std::vector<std::string> xml_texts(const Nodes& nodes) {
    std::vector<std::string> texts;
    for (const auto node : nodes) texts.push_back(xml_text(node));
    return texts;
}

// Follows the package relationship instead of assuming word/document.xml; the first relationship
// of the office document type wins.
std::optional<std::string> main_part_name(const DocxPackage& package) {
    if (!package.has("_rels/.rels")) return std::nullopt;
    const auto relationships = package.xml("_rels/.rels");
    constexpr std::string_view office_document =
        "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
    for (const auto relationship : relationships->child("Relationships").children("Relationship")) {
        if (office_document != relationship.attribute("Type").value()) continue;
        std::string_view target = relationship.attribute("Target").value();
        // A target may be written from the package root, but part names have no leading slash:
        // "/word/document.xml" becomes "word/document.xml".
        if (target.starts_with('/')) target.remove_prefix(1);
        return std::string(target);
    }
    return std::nullopt;
}

// Takes two steps: the section's default header reference gives a relationship id, and the
// document's relationships turn that id into a part name.
std::string default_header_part(const DocxPackage& package) {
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
    const auto relationship =
        relationships->child("Relationships").find_child_by_attribute("Id", id.c_str());
    // The target is taken as relative to the folder of the main part: "header1.xml" becomes
    // "word/header1.xml".
    return "word/" + std::string(relationship.attribute("Target").value());
}

// Checks node values and attribute values, not names. Elements have an empty value, which passes.
class AllowedCharacters final : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node& node) override {
        all_allowed = all_allowed && is_allowed(node.value());
        for (const auto attribute : node.attributes()) {
            all_allowed = all_allowed && is_allowed(attribute.value());
        }
        // Returning false ends the traversal at the first forbidden character.
        return all_allowed;
    }

    bool all_allowed = true;

private:
    // The filter only drops characters, so any difference from the input means that one was
    // forbidden.
    static bool is_allowed(std::string_view text) {
        return without_forbidden_xml_characters(text) == text;
    }
};

}  // namespace

std::vector<std::string> code_runs(const std::filesystem::path& docx) {
    const auto xml = DocxPackage::read(docx).xml("word/document.xml");
    std::vector<std::string> runs;
    for (const auto run : xml->child("w:document").child("w:body").child("w:p").children("w:r")) {
        runs.push_back(read_run(run).text);
    }
    return runs;
}

std::vector<std::string> code_run_xml(const DocxPackage& package) {
    const auto xml = package.xml("word/document.xml");
    return xml_texts(xml->child("w:document").child("w:body").child("w:p").children("w:r"));
}

std::vector<std::string> body_paragraph_xml(const DocxPackage& package) {
    const auto xml = package.xml("word/document.xml");
    return xml_texts(xml->child("w:document").child("w:body").children("w:p"));
}

std::string header_text(const std::filesystem::path& docx) {
    const auto package = DocxPackage::read(docx);
    const std::string part = default_header_part(package);
    if (part.empty()) return {};
    const auto header = package.xml(part);
    std::string text;
    for (const auto run : header->child("w:hdr").child("w:p").children("w:r")) {
        text += read_run(run).text;
    }
    return text;
}

std::vector<std::string> header_paragraphs(const DocxPackage& package, const std::string& part) {
    // The temporary parsed document lives until the end of this expression, long enough for
    // xml_texts to copy the nodes out.
    return xml_texts(package.xml(part)->child("w:hdr").children("w:p"));
}

// An existing paragraph without runs gives an empty string, which is distinct from nothing.
std::optional<std::string> code_paragraph_text(const DocxPackage& package) {
    const auto main_part = main_part_name(package);
    if (!main_part || !package.has(*main_part)) return std::nullopt;
    const auto document = package.xml(*main_part);
    const auto paragraph = document->child("w:document").child("w:body").child("w:p");
    if (!paragraph) return std::nullopt;
    std::string text;
    for (const auto child : paragraph.children()) {
        if (child.type() != pugi::node_element) continue;
        const std::string_view name = child.name();
        if (name == "w:pPr") continue;
        // Text inside another wrapper, such as a hyperlink, would be missed, so the paragraph is
        // refused rather than read in part.
        if (name != "w:r") return std::nullopt;
        const auto run = read_run(child);
        if (!run.keeps_run_rule) return std::nullopt;
        text += run.text;
    }
    return text;
}

bool every_xml_part_parses(const DocxPackage& package) {
    for (const auto& name : package.part_names()) {
        if (!name.ends_with(".xml") && !name.ends_with(".rels")) continue;
        // Checked as parsed: a character reference such as &#1; names a forbidden character
        // just as well.
        AllowedCharacters walker;
        try {
            // The walker is fresh for each part, so its flag speaks for this part alone.
            if (!package.xml(name)->traverse(walker) || !walker.all_allowed) return false;
        } catch (const std::runtime_error&) {
            return false;
        }
    }
    return true;
}

}  // namespace velloran::testing
