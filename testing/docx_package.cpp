/*
 * Loads a zip package into memory as a list of named parts, lets tests read, replace or remove
 * them, and packs the list into a zip again. Reading copies each entry out, so the package does
 * not depend on the archive or the bytes it came from. Parts keep the archive's order, lookups
 * scan the list by exact name, and edits touch only memory until to_bytes is called. Failed
 * lookups, parses and reads throw std::runtime_error.
 */
#include "testing/docx_package.hpp"

#include <zip.h>

#include <sstream>
#include <stdexcept>

#include "platform/data_folder.hpp"
#include "testing/file_bytes.hpp"

namespace velloran::testing {
namespace {

struct ZipCloser {
    // Discarding closes the archive without writing anything, which suits one opened only for
    // reading.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

struct ZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

std::string entry_bytes(zip_t* archive, zip_uint64_t index, const zip_stat_t& stat) {
    const std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen_index(archive, index, 0));
    std::string content(stat.size, '\0');
    // A short read counts as a failure too, so a truncated entry never passes as content padded
    // with zero bytes.
    if (!file || zip_fread(file.get(), content.data(), content.size()) !=
                     static_cast<zip_int64_t>(stat.size)) {
        throw std::runtime_error(std::string("cannot read entry ") + stat.name);
    }
    return content;
}

}  // namespace

DocxPackage DocxPackage::read(const std::filesystem::path& path) {
    return from_bytes(read_file(path));
}

DocxPackage DocxPackage::from_bytes(const std::string& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer. It reads from `bytes` in place, which therefore
    // has to outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!archive) {
        // The archive takes over the source only when opening succeeds; after a failure it still
        // belongs to this function.
        zip_source_free(source);
        throw std::runtime_error(std::string("not a zip archive: ") + zip_error_strerror(&error));
    }
    DocxPackage package;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0) {
            throw std::runtime_error("cannot read entry " + std::to_string(index));
        }
        // A reader could take either of two parts of one name: the package is broken.
        if (package.has(stat.name)) {
            throw std::runtime_error(std::string("two entries named ") + stat.name);
        }
        package.parts_.emplace_back(stat.name, entry_bytes(archive.get(), index, stat));
    }
    return package;
}

std::vector<std::string> DocxPackage::part_names() const {
    std::vector<std::string> names;
    for (const auto& [name, content] : parts_) names.push_back(name);
    return names;
}

bool DocxPackage::has(std::string_view name) const {
    for (const auto& part : parts_) {
        if (part.first == name) return true;
    }
    return false;
}

// Returns a reference into the package, so a caller must not hold it across set or remove.
const std::string& DocxPackage::bytes(std::string_view name) const {
    for (const auto& part : parts_) {
        if (part.first == name) return part.second;
    }
    throw std::runtime_error("the package has no part " + std::string(name));
}

std::unique_ptr<pugi::xml_document> DocxPackage::xml(std::string_view name) const {
    auto document = std::make_unique<pugi::xml_document>();
    const std::string& content = bytes(name);
    // Whitespace alone in an element is kept when it is the element's only content, as in a text
    // run holding one space, while indentation between elements is dropped. The buffer is copied,
    // so the document stays valid after the part changes.
    const auto parsed = document->load_buffer(content.data(), content.size(),
                                              pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) {
        throw std::runtime_error("part " + std::string(name) + " is not XML: " + parsed.description());
    }
    return document;
}

// A known name keeps its place in the list; a new one goes to the end, and so to the end of the
// packed archive.
void DocxPackage::set(const std::string& name, std::string content) {
    for (auto& part : parts_) {
        if (part.first == name) {
            part.second = std::move(content);
            return;
        }
    }
    parts_.emplace_back(name, std::move(content));
}

// A name that is not in the package is no error; nothing changes.
void DocxPackage::remove(std::string_view name) {
    std::erase_if(parts_, [name](const auto& part) { return part.first == name; });
}

std::string DocxPackage::to_bytes() const {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    // zip_close gives up the archive's reference to the source. This extra one keeps the packed
    // bytes readable afterwards, and the zip_source_free at the end releases it.
    zip_source_keep(target);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    for (const auto& [name, content] : parts_) {
        // The entry only borrows the part's content, which libzip reads when zip_close packs it,
        // so parts_ must not change before then.
        zip_source_t* entry = zip_source_buffer(archive, content.data(), content.size(), 0);
        zip_file_add(archive, name.c_str(), entry, ZIP_FL_ENC_UTF_8);
    }
    if (zip_close(archive) != 0) throw std::runtime_error("cannot pack a package");
    // The size is known only once zip_close has written the archive into the target.
    zip_stat_t stat;
    zip_source_stat(target, &stat);
    std::string bytes(stat.size, '\0');
    zip_source_open(target);
    zip_source_read(target, bytes.data(), bytes.size());
    zip_source_close(target);
    zip_source_free(target);
    return bytes;
}

std::string xml_text(pugi::xml_node node) {
    std::ostringstream out;
    // Raw format adds no indentation or line breaks, so the text can be compared or searched as
    // one string.
    node.print(out, "", pugi::format_raw);
    return out.str();
}

std::string replaced(const std::string& text, std::string_view from, std::string_view to) {
    const auto at = text.find(from);
    // The second search starts one character on, so overlapping matches count too: "aa" in "aaa"
    // is refused. A test's edit thus cannot miss its target or hit the wrong one of several
    // unnoticed.
    if (at == std::string::npos || text.find(from, at + 1) != std::string::npos) {
        throw std::runtime_error("\"" + std::string(from) + "\" does not occur exactly once");
    }
    return text.substr(0, at) + std::string(to) + text.substr(at + from.size());
}

std::filesystem::path template_path() { return data_folder() / "template.docx"; }

}  // namespace velloran::testing
