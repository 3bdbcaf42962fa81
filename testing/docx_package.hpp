#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velloran::testing {

// The parts of a .docx, read with libzip directly rather than through the document layer
// under test, so that tests check what a reader of the saved file finds. Also makes variants
// of a package: parts can be replaced or removed and the whole packed again.
class DocxPackage {
public:
    // Both throw std::runtime_error when the bytes are no zip archive, an entry cannot be
    // read whole or two entries share a name.
    static DocxPackage read(const std::filesystem::path& path);
    static DocxPackage from_bytes(const std::string& bytes);

    // In the order the archive lists them.
    std::vector<std::string> part_names() const;
    bool has(std::string_view name) const;
    // Throws std::runtime_error naming the part when it is missing.
    const std::string& bytes(std::string_view name) const;
    // The part parsed, whitespace-only text kept where it is an element's only content (a
    // w:t of blanks is text a reader shows); throws std::runtime_error when it is no XML.
    std::unique_ptr<pugi::xml_document> xml(std::string_view name) const;

    void set(const std::string& name, std::string bytes);
    void remove(std::string_view name);
    std::string to_bytes() const;

private:
    std::vector<std::pair<std::string, std::string>> parts_;
};

// The XML of a node on one line, as pugixml writes it raw (empty elements as "<a />").
std::string xml_text(pugi::xml_node node);

// `text` with the one occurrence of `from` replaced by `to`; throws std::runtime_error when
// `from` does not occur exactly once, so a variant never silently equals its original.
std::string replaced(const std::string& text, std::string_view from, std::string_view to);

// The built template, as the programs in the build tree find it.
std::filesystem::path template_path();

}  // namespace velloran::testing
