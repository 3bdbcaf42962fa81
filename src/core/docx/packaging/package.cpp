/*
 * Loads a zip into a list of named parts, parses a part when it is first asked for, and writes the
 * list back in order. Reading and editing both go through parsed, which caches the tree; editing
 * also marks the part, and that mark decides whether its tree or its original bytes are written.
 * The content-type and relationship handles point into those cached trees, so they must not
 * outlive the package.
 */
#include "docx/packaging/package.hpp"

#include <utility>

#include "docx/packaging/docx_error.hpp"
#include "docx/packaging/namespaces.hpp"
#include "docx/packaging/part_name.hpp"
#include "docx/packaging/zip_archive.hpp"

namespace velloran::docx {
namespace {

// Whitespace-only text is kept where it is an element's only content (a w:t holding
// blanks) and dropped between elements, where it is only layout.
constexpr unsigned parse_options =
    pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;

// Collects pugixml's output in a string. pugixml may deliver a document in several chunks, so each
// one is appended.
class StringWriter final : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& out) : out_(out) {}
    void write(const void* data, std::size_t size) override {
        out_.append(static_cast<const char*>(data), size);
    }

private:
    std::string& out_;
};

[[noreturn]] void throw_missing_part(const std::string& origin, std::string_view name) {
    throw DocxError("\"" + origin + "\": the package has no part \"" + std::string(name) + "\"");
}

std::string serialise(const pugi::xml_document& xml) {
    std::string out;
    StringWriter writer(out);
    // The part's own XML declaration is in the tree; pugixml adds one only where it is not.
    xml.save(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return out;
}

}  // namespace

// In one of three states: bytes only, bytes with a tree that is merely read, or edited with the
// tree as the sole content.
struct Package::Part {
    std::string name;
    std::string bytes;                          // as read; what is written unless edited
    std::unique_ptr<pugi::xml_document> xml;    // once parsed
    bool edited = false;                        // written from `xml` instead of `bytes`
};

Package::Package(std::vector<Part> parts, std::string origin)
    : parts_(std::move(parts)), origin_(std::move(origin)) {}
Package::Package(Package&&) noexcept = default;
Package& Package::operator=(Package&&) noexcept = default;
Package::~Package() = default;

Package Package::read(std::string bytes, std::string origin) {
    // The origin is passed on here and moved only later, as the archive's own messages need it;
    // after that move the error below must use package.origin_.
    const ZipArchive zip = ZipArchive::open(std::move(bytes), origin);
    std::vector<Part> parts;
    parts.reserve(zip.entry_count());
    for (std::size_t index = 0; index < zip.entry_count(); ++index) {
        std::string name = zip.entry_name(index);
        if (name.ends_with('/')) continue;  // a folder entry is no part
        parts.push_back(Part{std::move(name), zip.read(index), nullptr, false});
    }
    Package package(std::move(parts), std::move(origin));
    if (!package.has_part(names::content_types_part)) {
        throw DocxError("\"" + package.origin_ +
                        "\" is not a Word document: the package has no [Content_Types].xml");
    }
    return package;
}

namespace {

// A template so that one search serves both find overloads: the return type follows the constness
// of the list. It also spares this free function from naming Part, which is private to Package.
// The first match wins.
template <typename Parts>
auto find_in(Parts& parts, std::string_view name) -> decltype(&parts.front()) {
    for (auto& part : parts) {
        if (part_name::same(part.name, name)) return &part;
    }
    return nullptr;
}

}  // namespace

Package::Part* Package::find(std::string_view name) { return find_in(parts_, name); }

const Package::Part* Package::find(std::string_view name) const { return find_in(parts_, name); }

bool Package::has_part(std::string_view name) const { return find(name) != nullptr; }

Package::Part& Package::parsed(std::string_view name) {
    Part* part = find(name);
    if (part == nullptr) throw_missing_part(origin_, name);
    // Parsed once; later calls return the same tree, including earlier edits. The tree is stored
    // only after a successful parse, so a failure leaves the part as it was.
    if (!part->xml) {
        auto xml = std::make_unique<pugi::xml_document>();
        const auto parsed =
            xml->load_buffer(part->bytes.data(), part->bytes.size(), parse_options);
        if (!parsed) {
            throw DocxError("\"" + origin_ + "\": part \"" + part->name +
                            "\" is not well-formed XML: " + parsed.description() +
                            " at byte offset " + std::to_string(parsed.offset));
        }
        // The tree is written as UTF-8 whatever the part was encoded in.
        if (auto declaration = xml->child("xml"); declaration.attribute("encoding")) {
            declaration.attribute("encoding").set_value("UTF-8");
        }
        part->xml = std::move(xml);
    }
    return *part;
}

const pugi::xml_document& Package::read_xml(std::string_view name) { return *parsed(name).xml; }

pugi::xml_document& Package::edit_xml(std::string_view name) {
    // Parsing comes first: if it throws, the part keeps its bytes and is not marked. Afterwards
    // the bytes are released, since the tree replaces them. The returned reference stays good when
    // parts are added, because the document is held by pointer and does not move with the list.
    Part& part = parsed(name);
    part.edited = true;
    part.bytes = std::string();
    return *part.xml;
}

// The name must be new to the package, as edit_xml looks it up again and would take an earlier
// part of the same name.
pugi::xml_document& Package::add_xml_part(std::string name, std::string_view content_type,
                                          std::string_view xml) {
    // Comes before the push because the name is moved into the part there.
    edit_content_types().set_override(name, content_type);
    parts_.push_back(Part{std::move(name), std::string(xml), nullptr, false});
    return edit_xml(parts_.back().name);
}

// The const result allows lookups but not set_override, which would change a tree that is not
// marked as edited and so would not be written.
const ContentTypes Package::read_content_types() {
    return ContentTypes(parsed(names::content_types_part).xml->child("Types"));
}

ContentTypes Package::edit_content_types() {
    return ContentTypes(edit_xml(names::content_types_part).child("Types"));
}

const Relationships Package::read_relationships(std::string_view source_part) {
    const std::string name = part_name::relationships_part(source_part);
    // A null node has no children, so every lookup on this handle finds nothing and callers need
    // no special case.
    if (!has_part(name)) return Relationships(pugi::xml_node(), std::string(source_part));
    return Relationships(parsed(name).xml->child("Relationships"), std::string(source_part));
}

Relationships Package::edit_relationships(std::string_view source_part) {
    std::string name = part_name::relationships_part(source_part);
    if (!has_part(name)) {
        // The name is copied, not moved, because edit_xml needs it below. The new text is parsed
        // there like a part that came from the zip.
        parts_.push_back(Part{name,
                              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                              "<Relationships xmlns=\"" +
                                  std::string(names::package_relationships_ns) + "\"/>",
                              nullptr, false});
    }
    return Relationships(edit_xml(name).child("Relationships"), std::string(source_part));
}

std::string Package::part_text(std::string_view name) const {
    const Part* part = find(name);
    if (part == nullptr) throw_missing_part(origin_, name);
    // Takes the same choice as write_parts, so the text returned here is a fit basis for
    // DeferredXml::fragments, whose pieces then go to write.
    return part->edited ? serialise(*part->xml) : part->bytes;
}

std::string Package::write() const { return write_parts(nullptr, {}); }

std::string Package::write(std::string_view name,
                           const std::vector<std::string_view>& fragments) const {
    // Looked up before any archive is built, so a wrong name throws instead of leaving the
    // fragments unused.
    const Part* replaced = find(name);
    if (replaced == nullptr) throw_missing_part(origin_, name);
    return write_parts(replaced, fragments);
}

std::string Package::write_parts(const Part* replaced,
                                 const std::vector<std::string_view>& fragments) const {
    ZipArchive zip = ZipArchive::create();
    for (const auto& part : parts_) {
        // The part is recognised by its address in the list. A null pointer equals no part, which
        // is how the plain write() gets every part's own content.
        if (&part == replaced) {
            zip.add(part.name, fragments);
        } else if (part.edited) {
            zip.add(part.name, serialise(*part.xml));
        } else {
            zip.add(part.name, part.bytes);
        }
    }
    return zip.finish();
}

}  // namespace velloran::docx
