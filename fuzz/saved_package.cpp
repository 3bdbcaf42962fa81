#include "saved_package.hpp"

#include <zip.h>

#include <pugixml.hpp>

#include <memory>
#include <string_view>

#include "xml_characters.hpp"

namespace velloran::fuzz {
namespace {

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

struct ZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// Blanks alone in an element are kept: a w:t of spaces only is text a reader shows.
constexpr unsigned parse_options = pugi::parse_default | pugi::parse_ws_pcdata_single;

bool parse(pugi::xml_document& document, const std::string& bytes) {
    return static_cast<bool>(document.load_buffer(bytes.data(), bytes.size(), parse_options));
}

std::optional<std::string> main_part_name(const std::map<std::string, std::string>& parts) {
    const auto relationships = parts.find("_rels/.rels");
    if (relationships == parts.end()) return std::nullopt;
    pugi::xml_document document;
    if (!parse(document, relationships->second)) return std::nullopt;
    constexpr std::string_view office_document =
        "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
    for (const auto relationship : document.child("Relationships").children("Relationship")) {
        if (office_document != relationship.attribute("Type").value()) continue;
        std::string_view target = relationship.attribute("Target").value();
        if (target.starts_with('/')) target.remove_prefix(1);
        return std::string(target);
    }
    return std::nullopt;
}

bool has_blank_edge(std::string_view text) {
    return !text.empty() && (text.front() == ' ' || text.back() == ' ');
}

// Appends what a reader shows for one run; false when the run breaks the run rule.
bool append_run_text(pugi::xml_node run, std::string& text) {
    for (const auto child : run.children()) {
        if (child.type() != pugi::node_element) continue;  // layout blanks between elements
        const std::string_view name = child.name();
        if (name == "w:t") {
            const std::string_view content = child.text().get();
            const std::string_view space = child.attribute("xml:space").value();
            const bool preserved = space == "preserve";
            if (has_blank_edge(content) && !preserved) return false;
            text += content;
        } else if (name == "w:tab") {
            text += '\t';
        } else if (name == "w:br" && !child.attribute("w:type")) {
            text += '\n';
        } else {
            return false;
        }
    }
    return true;
}

class AllowedCharacters final : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node& node) override {
        all_allowed = all_allowed && is_allowed(node.value());
        for (const auto attribute : node.attributes()) {
            all_allowed = all_allowed && is_allowed(attribute.value());
        }
        return all_allowed;
    }

    bool all_allowed = true;

private:
    static bool is_allowed(std::string_view text) {
        return without_forbidden_xml_characters(text) == text;
    }
};

}  // namespace

std::optional<std::map<std::string, std::string>> read_zip_parts(
    const std::filesystem::path& path) {
    int error = 0;
    const std::unique_ptr<zip_t, ZipCloser> archive(zip_open(path.c_str(), ZIP_RDONLY, &error));
    if (!archive) return std::nullopt;
    std::map<std::string, std::string> parts;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(index), 0, &stat) != 0) {
            return std::nullopt;
        }
        const std::unique_ptr<zip_file_t, ZipFileCloser> file(
            zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(index), 0));
        if (!file) return std::nullopt;
        std::string content(stat.size, '\0');
        if (zip_fread(file.get(), content.data(), content.size()) !=
            static_cast<zip_int64_t>(stat.size)) {
            return std::nullopt;
        }
        if (!parts.emplace(stat.name, std::move(content)).second) return std::nullopt;
    }
    return parts;
}

std::optional<std::string> code_paragraph_text(const std::map<std::string, std::string>& parts) {
    const auto main_part = main_part_name(parts);
    if (!main_part) return std::nullopt;
    const auto found = parts.find(*main_part);
    if (found == parts.end()) return std::nullopt;
    pugi::xml_document document;
    if (!parse(document, found->second)) return std::nullopt;
    const auto paragraph = document.child("w:document").child("w:body").child("w:p");
    if (!paragraph) return std::nullopt;
    std::string text;
    for (const auto child : paragraph.children()) {
        if (child.type() != pugi::node_element) continue;
        const std::string_view name = child.name();
        if (name == "w:pPr") continue;
        if (name != "w:r" || child.child("w:rPr") || !append_run_text(child, text)) {
            return std::nullopt;
        }
    }
    return text;
}

bool every_xml_part_parses(const std::map<std::string, std::string>& parts) {
    for (const auto& [name, bytes] : parts) {
        if (!name.ends_with(".xml") && !name.ends_with(".rels")) continue;
        pugi::xml_document document;
        if (!parse(document, bytes)) return false;
        // Checked as parsed too: a character reference such as &#1; names a forbidden
        // character just as well.
        AllowedCharacters walker;
        if (!document.traverse(walker) || !walker.all_allowed) return false;
    }
    return true;
}

}  // namespace velloran::fuzz
