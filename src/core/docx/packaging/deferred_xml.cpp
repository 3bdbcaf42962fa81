/*
 * Keeps generated XML as plain text beside a pugixml tree and joins the two late. block_for puts a
 * numbered marker into the element and hands out a string to append to; settle parses that text
 * into the tree, discard drops it, and fragments splices it into the serialised part without
 * parsing. Entries are tied to elements by node address, so find checks the marker before it
 * trusts a match.
 */
#include "docx/packaging/deferred_xml.hpp"

#include <algorithm>
#include <utility>

#include "docx/packaging/docx_error.hpp"

namespace velloran::docx {
namespace {

constexpr const char* marker_name = "velloran-deferred";
// A size at which a new block is begun, not a hard limit: a block may grow past it by the last
// text appended.
constexpr std::size_t block_size = 1 << 20;

// Must equal, byte for byte, what pugixml writes for the marker node, because fragments searches
// for it. The closing "?>" keeps id 1 from matching inside the marker of id 12.
std::string marker_text(const std::string& id) { return "<?" + std::string(marker_name) + " " + id + "?>"; }

}  // namespace

struct DeferredXml::Entry {
    pugi::xml_node_struct* element;  // compared, never followed: the element may be gone
    const pugi::xml_node_struct* part;
    std::string id;
    std::vector<std::string> blocks;
};

// These are defined here because destroying the entries needs the complete Entry type.
DeferredXml::DeferredXml() = default;
DeferredXml::DeferredXml(DeferredXml&&) noexcept = default;
DeferredXml& DeferredXml::operator=(DeferredXml&&) noexcept = default;
DeferredXml::~DeferredXml() = default;

DeferredXml::Entry* DeferredXml::find(pugi::xml_node element) {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const auto& entry) {
        return entry->element == element.internal_object();
    });
    if (found == entries_.end()) return nullptr;
    // A removed element's memory may hold a new one: the entry counts only while its
    // marker is still the element's last child.
    const auto marker = element.last_child();
    if (marker.type() == pugi::node_pi && std::string_view(marker.name()) == marker_name &&
        (*found)->id == marker.value()) {
        return found->get();
    }
    // The stale entry goes now, so that block_for can make a new one for the element that has the
    // same address.
    entries_.erase(found);
    return nullptr;
}

std::string& DeferredXml::block_for(pugi::xml_node element) {
    Entry* entry = find(element);
    if (entry == nullptr) {
        auto made = std::make_unique<Entry>();
        made->element = element.internal_object();
        made->part = element.root().internal_object();
        made->id = std::to_string(next_id_++);
        auto marker = element.append_child(pugi::node_pi);
        marker.set_name(marker_name);
        marker.set_value(made->id.c_str());
        entry = entries_.emplace_back(std::move(made)).get();
    }
    // A full block is left alone and a new one started, so long text is not copied again and again
    // as it grows. The extra 4096 bytes leave room for the append that crosses the limit. A new
    // block may move the strings of this entry, so a reference from an earlier call must not be
    // kept.
    if (entry->blocks.empty() || entry->blocks.back().size() >= block_size) {
        entry->blocks.emplace_back().reserve(block_size + 4096);
    }
    return entry->blocks.back();
}

void DeferredXml::settle(pugi::xml_node element) {
    Entry* entry = find(element);
    if (entry == nullptr) return;
    // The marker leaves first, so that the parsed elements take its place at the end. Each block
    // is then parsed by itself, which is why callers append complete elements only.
    element.remove_child(element.last_child());
    for (const auto& block : entry->blocks) {
        const auto parsed = element.append_buffer(block.data(), block.size(),
                                                  pugi::parse_default | pugi::parse_ws_pcdata_single,
                                                  pugi::encoding_utf8);
        if (!parsed) {
            throw DocxError(std::string("internal error: written runs do not parse: ") +
                            parsed.description());
        }
    }
    // Erased only after the loop, since the entry owns the blocks being read.
    std::erase_if(entries_, [entry](const auto& e) { return e.get() == entry; });
}

void DeferredXml::discard(pugi::xml_node element) {
    Entry* entry = find(element);
    if (entry == nullptr) return;
    element.remove_child(element.last_child());
    std::erase_if(entries_, [entry](const auto& e) { return e.get() == entry; });
}

std::string* DeferredXml::last_text(pugi::xml_node element) {
    Entry* entry = find(element);
    if (entry == nullptr) return nullptr;
    // The newest block can still be empty when block_for was called and nothing was appended, so
    // the search goes back to the last one with text.
    const auto last = std::find_if(entry->blocks.rbegin(), entry->blocks.rend(),
                                   [](const std::string& block) { return !block.empty(); });
    return last == entry->blocks.rend() ? nullptr : &*last;
}

// Looks at entries alone and checks no markers, so an entry whose element has been removed still
// counts.
bool DeferredXml::holds_text_for(const pugi::xml_document& part) const {
    return std::any_of(entries_.begin(), entries_.end(), [&part](const auto& entry) {
        return entry->part == part.internal_object();
    });
}

std::vector<std::string_view> DeferredXml::fragments(const pugi::xml_document& part,
                                                     std::string_view serialised) const {
    std::vector<std::pair<std::size_t, const Entry*>> found;  // marker position, its entry
    for (const auto& entry : entries_) {
        if (entry->part != part.internal_object()) continue;
        // An entry whose element was removed has no marker in the text and is passed over.
        const auto at = serialised.find(marker_text(entry->id));
        if (at != std::string_view::npos) found.emplace_back(at, entry.get());
    }
    // Entries stand in the order they were made, which need not be document order; the cutting
    // below needs rising positions.
    std::sort(found.begin(), found.end());
    std::vector<std::string_view> pieces;
    std::size_t done = 0;
    for (const auto& [at, entry] : found) {
        pieces.push_back(serialised.substr(done, at - done));
        for (const auto& block : entry->blocks) pieces.emplace_back(block);
        // For "<a><?velloran-deferred 0?></a>" the marker is at 3 and 23 bytes long, so done
        // becomes 26 and the pieces are "<a>", the blocks and "</a>".
        done = at + marker_text(entry->id).size();
    }
    pieces.push_back(serialised.substr(done));
    return pieces;
}

}  // namespace velloran::docx
