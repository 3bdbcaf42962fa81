#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velloran::docx {

// A zip archive held in memory: either one read from bytes, whose entries can be listed and
// read, or a new one that entries are added to and that is then finished into bytes.
// Owns its libzip handle; move-only.
class ZipArchive {
public:
    // Throws DocxError naming `origin` when `bytes` are not a readable zip archive.
    static ZipArchive open(std::string bytes, std::string origin);
    static ZipArchive create();

    ZipArchive(ZipArchive&&) noexcept;
    ZipArchive& operator=(ZipArchive&&) noexcept;
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;
    ~ZipArchive();

    std::size_t entry_count() const;
    std::string entry_name(std::size_t index) const;
    // The uncompressed bytes of an entry.
    std::string read(std::size_t index) const;

    // Adds a deflated entry; the archive keeps `bytes` until it is finished.
    void add(std::string name, std::string bytes);
    // Adds a deflated entry made of consecutive `fragments`, which must stay valid until the
    // archive is finished.
    void add(std::string name, const std::vector<std::string_view>& fragments);
    // Writes the archive out and returns its bytes; the archive is empty afterwards.
    std::string finish();

private:
    struct Impl;
    explicit ZipArchive(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

}  // namespace velloran::docx
