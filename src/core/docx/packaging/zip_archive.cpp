/*
 * Wraps libzip so that zip archives are read from and written to memory. open() and create() each
 * build an Impl holding an in-memory source and the archive opened on it, and hand that Impl to
 * the ZipArchive. Entries go in through the add() overloads, whose contents libzip reads only when
 * finish() closes the archive, so the buffers have to live until then. finish() then reads the
 * written bytes back from the same source. Failures surface as DocxError, mostly through
 * Impl::fail(), which prefixes the origin.
 */
#include "docx/packaging/zip_archive.hpp"

#include <zip.h>

#include <deque>
#include <utility>

#include "docx/packaging/docx_error.hpp"

namespace velloran::docx {
namespace {

// The text is copied before zip_error_fini(), which may free the string that zip_error_strerror()
// returned. The error is used up afterwards.
std::string libzip_message(zip_error_t* error) {
    std::string text = zip_error_strerror(error);
    zip_error_fini(error);
    return text;
}

std::string archive_message(zip_t* archive) {
    return zip_error_strerror(zip_get_error(archive));
}

}  // namespace

// Owns the libzip handles together with the memory they point into. The destructor body runs
// before the members are destroyed, so the strings and lists still exist while the archive is
// discarded.
struct ZipArchive::Impl {
    std::string origin;
    std::string input;                // the bytes a read archive is opened on
    // A deque keeps its elements in place as it grows at the end. In a vector, growth would move
    // short strings, whose characters lie inside the string object, and leave libzip with stale
    // pointers.
    std::deque<std::string> added;    // contents of added entries, alive until finished
    std::deque<std::vector<zip_buffer_fragment_t>> fragment_lists;
    zip_source_t* source = nullptr;   // the in-memory buffer behind `archive`
    zip_t* archive = nullptr;

    ~Impl() {
        // zip_discard() drops the archive's own reference to the source without writing anything;
        // the next line drops the reference kept by open() or create().
        if (archive != nullptr) zip_discard(archive);
        if (source != nullptr) zip_source_free(source);
    }

    void fail(const std::string& what) const {
        throw DocxError("zip archive \"" + origin + "\": " + what);
    }

    // Takes over `entry` whatever happens: the archive owns it once zip_file_add() succeeds, and
    // it is freed here when that call fails.
    void add_source(const std::string& name, zip_source_t* entry) {
        if (entry == nullptr) fail("cannot add \"" + name + "\": " + archive_message(archive));
        // With ZIP_FL_OVERWRITE a second entry of the same name replaces the first instead of
        // failing.
        const zip_int64_t index =
            zip_file_add(archive, name.c_str(), entry, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(entry);
            fail("cannot add \"" + name + "\": " + archive_message(archive));
        }
        // The cast is sound because negative indexes were turned away above. The final 0 asks for
        // the default compression level.
        if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE,
                                     0) != 0) {
            fail("cannot compress \"" + name + "\": " + archive_message(archive));
        }
    }
};

ZipArchive::ZipArchive(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// The move operations and the destructor are defaulted here because unique_ptr needs the complete
// Impl, which the header only declares.
ZipArchive::ZipArchive(ZipArchive&&) noexcept = default;
ZipArchive& ZipArchive::operator=(ZipArchive&&) noexcept = default;
ZipArchive::~ZipArchive() = default;

ZipArchive ZipArchive::open(std::string bytes, std::string origin) {
    auto impl = std::make_unique<Impl>();
    impl->origin = std::move(origin);
    // The bytes must reach their final place before the source is made, since the source points
    // into `input` rather than copying it.
    impl->input = std::move(bytes);
    zip_error_t error;
    zip_error_init(&error);
    impl->source = zip_source_buffer_create(impl->input.data(), impl->input.size(), 0, &error);
    if (impl->source == nullptr) impl->fail(libzip_message(&error));
    // On failure the source reference stays ours and ~Impl frees it. On success the archive owns
    // it, so nothing may throw before zip_source_keep(), or ~Impl would release the same reference
    // twice.
    impl->archive = zip_open_from_source(impl->source, ZIP_RDONLY, &error);
    if (impl->archive == nullptr) {
        throw DocxError("\"" + impl->origin + "\" is not a Word document: it is not a zip archive (" +
                        libzip_message(&error) + ")");
    }
    // The open archive took our reference over; keep one of our own as well.
    zip_source_keep(impl->source);
    return ZipArchive(std::move(impl));
}

ZipArchive ZipArchive::create() {
    auto impl = std::make_unique<Impl>();
    impl->origin = "new archive";
    zip_error_t error;
    zip_error_init(&error);
    // A source without data starts as an empty buffer, which libzip fills when the archive is
    // closed.
    impl->source = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (impl->source == nullptr) impl->fail(libzip_message(&error));
    impl->archive = zip_open_from_source(impl->source, ZIP_TRUNCATE, &error);
    if (impl->archive == nullptr) impl->fail(libzip_message(&error));
    // The archive's bytes are read from the source after it is closed.
    zip_source_keep(impl->source);
    return ZipArchive(std::move(impl));
}

std::size_t ZipArchive::entry_count() const {
    const zip_int64_t count = zip_get_num_entries(impl_->archive, 0);
    // libzip answers -1 for a null archive, which is the state after finish(), so a finished
    // archive reports 0 entries.
    return count < 0 ? 0 : static_cast<std::size_t>(count);
}

std::string ZipArchive::entry_name(std::size_t index) const {
    const char* name = zip_get_name(impl_->archive, index, ZIP_FL_ENC_GUESS);
    if (name == nullptr) impl_->fail(archive_message(impl_->archive));
    return name;
}

// Sizes the result from the directory entry, then demands exactly that many bytes: a size of 500
// with 480 bytes read throws, while an empty entry passes as 0 against 0.
std::string ZipArchive::read(std::size_t index) const {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(impl_->archive, index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
        impl_->fail("cannot read entry " + std::to_string(index) + ": " +
                    archive_message(impl_->archive));
    }
    zip_file_t* file = zip_fopen_index(impl_->archive, index, 0);
    if (file == nullptr) {
        impl_->fail("cannot read \"" + entry_name(index) + "\": " + archive_message(impl_->archive));
    }
    std::string bytes(stat.size, '\0');
    const zip_int64_t count = zip_fread(file, bytes.data(), bytes.size());
    // The message belongs to the open file, so it is copied before zip_fclose() releases it.
    const std::string reason = count < 0 ? zip_error_strerror(zip_file_get_error(file)) : "";
    zip_fclose(file);
    if (count < 0 || static_cast<zip_uint64_t>(count) != stat.size) {
        impl_->fail("cannot read \"" + entry_name(index) + "\": " +
                    (count < 0 ? reason : "it is shorter than its directory entry says"));
    }
    return bytes;
}

void ZipArchive::add(std::string name, std::string bytes) {
    // The pointer passed to libzip must refer to the stored string, not to the parameter, which
    // dies on return. The 0 in the next call leaves freeing the memory to us.
    const std::string& kept = impl_->added.emplace_back(std::move(bytes));
    impl_->add_source(name, zip_source_buffer(impl_->archive, kept.data(), kept.size(), 0));
}

void ZipArchive::add(std::string name, const std::vector<std::string_view>& fragments) {
    // Only pointers and sizes are stored, so the fragments' text is not copied and large parts
    // need no second buffer.
    auto& list = impl_->fragment_lists.emplace_back();
    for (const auto fragment : fragments) {
        // libzip only reads through the pointer.
        list.push_back({reinterpret_cast<zip_uint8_t*>(const_cast<char*>(fragment.data())),
                        fragment.size()});
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* entry = zip_source_buffer_fragment_create(list.data(), list.size(), 0, &error);
    if (entry == nullptr) impl_->fail("cannot add \"" + name + "\": " + libzip_message(&error));
    zip_error_fini(&error);
    impl_->add_source(name, entry);
}

std::string ZipArchive::finish() {
    // Compression happens here, so the buffers may be cleared only after this succeeds. On failure
    // `archive` stays set and ~Impl discards it.
    if (zip_close(impl_->archive) != 0) impl_->fail(archive_message(impl_->archive));
    // zip_close() has freed the handle; leaving the pointer set would make ~Impl discard it again.
    impl_->archive = nullptr;
    impl_->added.clear();
    impl_->fragment_lists.clear();

    zip_source_t* source = impl_->source;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(source, &stat) != 0 || zip_source_open(source) != 0) {
        impl_->fail(zip_error_strerror(zip_source_error(source)));
    }
    std::string bytes(stat.size, '\0');
    const zip_int64_t count = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    if (count < 0 || static_cast<zip_uint64_t>(count) != stat.size) {
        impl_->fail("cannot read the written archive back from memory");
    }
    return bytes;
}

}  // namespace velloran::docx
