/*
 * Saves documents to real folders and checks what is on disk afterwards, both when the save
 * succeeds over an old file and when it must fail. The failing cases compare a listing of the
 * whole folder from before and after, so a leftover under whatever name shows up. Write errors are
 * provoked through a process-wide file-size limit, which has to be lifted again before the test
 * goes on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "docx/wordprocessing/document.hpp"
#include "platform/atomic_file.hpp"
#include "support/temp_dir.hpp"
#include "testing/docx_package.hpp"

namespace velloran::docx {
namespace {

using ::testing::HasSubstr;

// Lists files and folders at every depth, relative to the folder. Sorting is needed because
// directory iteration has no fixed order, and the listings are compared as vectors.
std::vector<std::string> folder_listing(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        names.push_back(entry.path().lexically_relative(folder).string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Lowers the file-size limit of this process while it lives, so that writes beyond it fail
// with EFBIG (root ignores permissions, but not this limit).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // SIGXFSZ ends the process by default, so it must be ignored before the limit drops; only
        // then does a write beyond it return an error.
        previous_handler_ = ::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit drops. The hard one stays, so the destructor may raise the soft
        // limit again without privileges.
        const rlimit lowered{bytes, saved_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, previous_handler_);
    }
    // A copy would restore the limit and the handler a second time, at the end of its own life.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    sighandler_t previous_handler_ = SIG_DFL;
};

TEST(Save, ReplacesAnExistingFileWhole) {
    const testing::TempDir dir;
    // Starts with 1 MiB of "x", so that writing a shorter document over it without cutting the
    // file would leave a tail.
    const auto path = dir.write("code.docx", std::string(1 << 20, 'x'));
    auto doc = Document::open_template();
    doc.first_paragraph().append_run("int main() {}\n");
    doc.save(path);
    EXPECT_THAT(testing::DocxPackage::read(path).bytes("word/document.xml"),
                HasSubstr("<w:t>int main() {}</w:t>"));
    EXPECT_EQ(folder_listing(dir.path()), std::vector<std::string>{"code.docx"});
}

struct FailedSaveCase {
    std::string name;
    std::string path;                    // relative to the test folder
    std::function<void(const testing::TempDir&)> prepare;
    std::string reason;
    bool limit_file_size = false;
};

TEST(Save, AFailedSaveWritesNothingAndLeavesNoTemporaryFile) {
    // The prepare lambda holds this by reference, so it has to outlive the cases.
    const std::string existing = "the previous document, which must survive";
    const std::vector<FailedSaveCase> cases = {
        {.name = "folder missing", .path = "missing/code.docx", .prepare = [](const auto&) {},
         .reason = "does not exist"},
        {.name = "path is a folder", .path = "code.docx",
         .prepare = [](const auto& dir) { dir.make_dir("code.docx/inner"); },
         .reason = "it is a folder"},
        {.name = "write fails over an existing file", .path = "code.docx",
         .prepare = [&existing](const auto& dir) { dir.write("code.docx", existing); },
         .reason = "File too large", .limit_file_size = true},
        {.name = "write fails in an empty folder", .path = "code.docx",
         .prepare = [](const auto&) {}, .reason = "File too large", .limit_file_size = true},
    };
    auto doc = Document::open_template();
    // One document serves all the cases, so the later ones save a document whose save has failed
    // before.
    for (int i = 0; i < 2000; ++i) doc.first_paragraph().append_run("line " + std::to_string(i) + "\n");

    for (const auto& c : cases) {
        const testing::TempDir dir;
        dir.write("neighbour.txt", "untouched");
        c.prepare(dir);
        // Taken after prepare, so that what the case itself created counts as present.
        const auto before = folder_listing(dir.path());
        const std::string path = dir.at(c.path);
        try {
            if (c.limit_file_size) {
                // Lives for the save alone: when save throws, unwinding restores the old limit
                // before the catch block runs.
                const FileSizeLimit limit(1024);
                doc.save(path);
            } else {
                doc.save(path);
            }
            ADD_FAILURE() << c.name << ": saved";
        } catch (const SaveError& error) {
            EXPECT_THAT(error.what(), HasSubstr("cannot save \"" + path + "\": ")) << c.name;
            EXPECT_THAT(error.what(), HasSubstr(c.reason)) << c.name;
        }
        EXPECT_EQ(folder_listing(dir.path()), before) << c.name;
        // Of the cases, only the one that saves over an existing file can get here with a regular
        // file; in the others a file at this path would already fail the listing check.
        if (std::filesystem::is_regular_file(path)) {
            EXPECT_EQ(testing::read_file(path), existing) << c.name;
        }
    }
}

}  // namespace
}  // namespace velloran::docx
