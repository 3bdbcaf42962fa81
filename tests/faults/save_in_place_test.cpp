// Saving over an existing document behaves as writing it in place would, though the bytes go
// through a temporary file and a rename: a symbolic link is followed and stays a link, the
// file keeps its permission bits, and a file that could not be written in place is refused
// with its path and the reason, the earlier document untouched.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "faults/fault_scene.hpp"
#include "project/unprivileged.hpp"
#include "testing/docx_package.hpp"

namespace velloran::testing {
namespace {

namespace fs = std::filesystem;

bool is_document(const std::string& path) {
    return DocxPackage::read(path).bytes("word/document.xml").find("value_1") != std::string::npos;
}

TEST(SaveInPlace, SymbolicLinkIsFollowedAndKept) {
    const FaultScene scene;
    scene.dir().write("elsewhere/exhibit.docx", "old");
    fs::create_symlink("../elsewhere/exhibit.docx", scene.project() + "/link.docx");
    const auto result = run_program({cli_program(), scene.project(), "-o", "link.docx"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_TRUE(fs::is_symlink(scene.project() + "/link.docx"));
    EXPECT_EQ(fs::read_symlink(scene.project() + "/link.docx"), "../elsewhere/exhibit.docx");
    EXPECT_TRUE(is_document(scene.dir().at("elsewhere/exhibit.docx")));
    for (const std::string& entry : scene.listing()) {
        EXPECT_THAT(entry, ::testing::Not(::testing::HasSubstr(".tmp")));
    }
}

TEST(SaveInPlace, PermissionBitsAreKept) {
    for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0755)}) {
        const FaultScene scene;
        fs::permissions(scene.document(), mode);
        const auto result = run_program({cli_program(), scene.project()});
        ASSERT_EQ(result.exit_code, 0) << result.err;
        EXPECT_EQ(fs::status(scene.document()).permissions(), mode);
        EXPECT_TRUE(is_document(scene.document()));
    }
}

TEST(SaveInPlace, FileThatIsNoRegularFileIsRefused) {
    const FaultScene scene;
    ASSERT_EQ(::mkfifo((scene.project() + "/pipe.docx").c_str(), 0644), 0);
    const auto before = scene.listing();
    const auto result =
        run_program({cli_program(), scene.project(), "-o", "pipe.docx"});
    const std::string output = scene.project() + "/pipe.docx";
    scene.expect_clean_failure(result, output, before);
    EXPECT_THAT(result.err, ::testing::HasSubstr("cannot save \"" + output +
                                                 "\": it is not a regular file"));
    EXPECT_TRUE(fs::is_fifo(output));
}

// Permissions bind the superuser not at all, so the run is made as an ordinary user, of a
// copy of the program that that user can reach wherever the build folder lies.
TEST(SaveInPlace, FileNotOpenToWritingIsRefused) {
    const TempDir programs;
    const std::string cli = copy_cli_into(programs.path());
    const FaultScene scene;
    fs::permissions(scene.dir().path(), fs::perms(0777));
    for (const auto& entry : fs::recursive_directory_iterator(scene.dir().path())) {
        fs::permissions(entry.path(), entry.is_directory() ? fs::perms(0777) : fs::perms(0666));
    }
    fs::permissions(scene.document(), fs::perms(0444));
    const auto before = scene.listing();
    const std::string err = run_unprivileged([&] {
        const auto result = run_program({cli, scene.project()});
        return std::to_string(result.exit_code) + " " + result.err;
    });
    EXPECT_EQ(err, "1 velloran-cli: error: cannot save \"" + scene.document() +
                       "\": Permission denied\n");
    EXPECT_EQ(scene.listing(), before);
}

}  // namespace
}  // namespace velloran::testing
