// The walk over real trees: discovery order, what counts as a file, what is never entered.
// Orders are read back from the file system's own listing, never assumed.
#include "discovery/project_processor.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "project_info.hpp"
#include "support/temp_dir.hpp"
#include "tree_listing.hpp"
#include "unprivileged.hpp"

namespace velloran {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using testing::in_listing_order;
using testing::paths_in;
using testing::TempDir;

// Builds the settings for one project root, runs the walk and returns the paths in the order
// process() yields them, so a caller can test order as well as content. The root must hold no
// .velloran.json: a configuration that is read gets echoed to the console, and the check for an
// empty console would then fail.
std::vector<std::string> discovered(const std::string& project_root) {
    std::ostringstream console;
    const ProjectInfo info({.request = {.project_root = project_root}}, console);
    std::vector<std::string> paths;
    for (const auto& file : ProjectProcessor(info.walk_settings()).process())
        paths.push_back(file.file_path());
    // A non-fatal check, so the paths still reach the caller and a stray message shows up as a
    // second, separate failure.
    EXPECT_EQ(console.str(), "");
    return paths;
}

void append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// sub/b.c is written between a.c and c.c, yet it is expected last: a directory's own files come
// first, wherever the subdirectory stands in the listing.
TEST(DiscoveryOrder, FilesOfADirectoryInListingOrderBeforeItsSubdirectory) {
    const TempDir dir;
    const std::string root = dir.path().string();
    std::vector<std::string> files = {"a.c", "c.c"};
    dir.write("a.c", "");
    dir.write("sub/b.c", "");
    dir.write("c.c", "");
    for (const char* name : {"d.go", "e.py", "f.java", "g.h", "h.rs", "i.c", "j.c", "k.c"}) {
        dir.write(name, "");
        files.push_back(name);
    }
    // The file system decides the order of the ten files, not the order of writing, so the names
    // go through in_listing_order before paths_in puts the root in front.
    std::vector<std::string> expected = paths_in(root, in_listing_order(root, files));
    expected.push_back(root + "/sub/b.c");
    EXPECT_THAT(discovered(root), ElementsAreArray(expected));
}

// A depth-first walk. If the listing gives s2 before s1, the whole of s2, with m and m2, must
// appear before s1/f1.c, while top.c stays first as the root's only file.
TEST(DiscoveryOrder, EachSubtreeIsWalkedWholeBeforeTheNextSubdirectory) {
    const TempDir dir;
    const std::string root = dir.path().string();
    for (const char* path : {"top.c", "s1/f1.c", "s1/f2.py", "s1/n/g.c", "s1/n/deep/g2.c",
                             "s2/h.c", "s2/m/k.c", "s2/m/deeper/z.c", "s2/m2/w.c", "s3/q.c"}) {
        dir.write(path, "");
    }
    std::vector<std::string> expected = {root + "/top.c"};
    // Siblings are the one place where the order is open, so the listing is asked for them alone;
    // n, deep and deeper are single subdirectories and have a fixed position.
    for (const auto& sub : in_listing_order(root, {"s1", "s2", "s3"})) {
        const std::string s = root + "/" + sub;
        if (sub == "s1") {
            append(expected, paths_in(s, in_listing_order(s, {"f1.c", "f2.py"})));
            append(expected, {s + "/n/g.c", s + "/n/deep/g2.c"});
        } else if (sub == "s2") {
            expected.push_back(s + "/h.c");
            // With m listed first the result is m/k.c, m/deeper/z.c, m2/w.c. A walk going level by
            // level would put m2/w.c before m/deeper/z.c and fail here.
            for (const auto& inner : in_listing_order(s, {"m", "m2"})) {
                if (inner == "m") append(expected, {s + "/m/k.c", s + "/m/deeper/z.c"});
                else expected.push_back(s + "/m2/w.c");
            }
        } else {
            expected.push_back(s + "/q.c");
        }
    }
    EXPECT_THAT(discovered(root), ElementsAreArray(expected));
}

// Each root here has nothing to list: a path that does not exist, a plain file, an empty
// directory, an empty text and a pipe. The helper also checks that none of them prints anything.
TEST(DiscoveryOrder, NothingToListGivesAnEmptyListAndNoMessage) {
    const TempDir dir;
    const std::string file = dir.write("file.c", "");
    EXPECT_THAT(discovered(dir.at("missing")), IsEmpty());
    // The root names a file with a collectable extension, and still it is not collected itself:
    // only entries of a directory count.
    EXPECT_THAT(discovered(file), IsEmpty());
    EXPECT_THAT(discovered(dir.make_dir("empty")), IsEmpty());
    EXPECT_THAT(discovered(""), IsEmpty());
    // A pipe as the source root is refused at once, never waited on.
    ASSERT_EQ(::mkfifo(dir.at("pipe").c_str(), 0644), 0);
    EXPECT_THAT(discovered(dir.at("pipe")), IsEmpty());
}

TEST(DiscoveryOrder, UnlistableDirectoriesArePassedOverSilently) {
    const TempDir dir;
    // The walk below runs without privileges, so the temporary directory itself must let others
    // through; otherwise even p/a.c would be out of reach and the first expectation would fail.
    fs::permissions(dir.path(), fs::perms::all);
    const std::string root = dir.make_dir("p");
    for (const char* path : {"p/a.c", "p/locked/x.c", "p/locked/inner/y.c", "p/open/z.c",
                             "q/w.c"}) {
        dir.write(path, "");
    }
    // Owner-only rights keep other users from listing or passing through the directory.
    // p/locked/inner is therefore hidden as well, although its own permissions are untouched.
    fs::permissions(dir.at("p/locked"), fs::perms::owner_all);
    fs::permissions(dir.at("q"), fs::perms::owner_all);
    // Wraps a walk as a callable without arguments that returns one text, the shape
    // run_unprivileged is given here. The root is captured by value, so the callable does not
    // depend on the argument it was made from.
    const auto walk = [](const std::string& project_root) {
        return [project_root] {
            std::string listed;
            for (const auto& path : discovered(project_root)) listed += path + "\n";
            return listed;
        };
    };
    // Only p/locked drops out; the walk goes on to p/open afterwards. One file on each level makes
    // the order certain without asking the listing.
    EXPECT_EQ(testing::run_unprivileged(walk(root)), root + "/a.c\n" + root + "/open/z.c\n");
    EXPECT_EQ(testing::run_unprivileged(walk(dir.at("q"))), "");
}

// Four links lead to directories: one outside the root, one to a sibling, one with a source file's
// name and one back to the root. None may add a path.
TEST(DiscoveryOrder, SymbolicLinksToDirectoriesAreNeverEntered) {
    const TempDir dir;
    const std::string root = dir.make_dir("p");
    dir.write("outside/o.c", "");
    dir.write("p/real/r.c", "");
    // A real directory named like a source file: it is entered for inner.c but is not itself
    // collected.
    dir.make_dir("p/lib.c");
    dir.write("p/lib.c/inner.c", "");
    fs::create_directory_symlink(dir.at("outside"), dir.at("p/to_outside"));
    fs::create_directory_symlink(dir.at("p/real"), dir.at("p/again"));
    fs::create_directory_symlink(dir.at("outside"), dir.at("p/linked.c"));
    // Following this link would lead from p/real back to p and so round again,
    // p/real/loop/real/loop and on.
    fs::create_directory_symlink(dir.at("p"), dir.at("p/real/loop"));
    EXPECT_THAT(discovered(root), ::testing::UnorderedElementsAre(root + "/real/r.c",
                                                                   root + "/lib.c/inner.c"));
}

// The link's own name decides, not the target's: target.txt is collected through to_file.c but not
// through uninteresting.txt.
TEST(DiscoveryOrder, LinksToFilesAndDanglingLinksAreCollectedUnderTheLinkPath) {
    const TempDir dir;
    const std::string root = dir.make_dir("p");
    dir.write("target.txt", "");
    fs::create_symlink(dir.at("target.txt"), dir.at("p/to_file.c"));
    fs::create_symlink(dir.at("nowhere"), dir.at("p/dangling.c"));
    // The relative target is resolved in the link's own folder, so this link points at itself and
    // can never be resolved. It is collected just like the dangling one.
    fs::create_symlink("loop.c", dir.at("p/loop.c"));
    fs::create_symlink(dir.at("target.txt"), dir.at("p/uninteresting.txt"));
    EXPECT_THAT(discovered(root),
                ElementsAreArray(paths_in(root, in_listing_order(root, {"to_file.c", "dangling.c",
                                                                       "loop.c"}))));
}

// The root is the exception to the rule for links below it: it is followed, and the paths keep the
// link's name instead of the real directory's.
TEST(DiscoveryOrder, SourceRootMayItselfBeALinkToADirectory) {
    const TempDir dir;
    dir.write("real/a.c", "");
    fs::create_directory_symlink(dir.at("real"), dir.at("link"));
    EXPECT_THAT(discovered(dir.at("link")), ElementsAre(dir.at("link") + "/a.c"));
}

TEST(DiscoveryOrder, SpecialFilesAreNotCollectedAlsoBehindALink) {
    const TempDir dir;
    const std::string root = dir.make_dir("p");
    dir.write("p/regular.c", "");
    ASSERT_EQ(::mkfifo(dir.at("p/pipe.c").c_str(), 0644), 0);
    // Both links carry extensions that would be collected, so only the kind of file behind them
    // can keep them out.
    fs::create_symlink(dir.at("p/pipe.c"), dir.at("p/to_pipe.py"));
    fs::create_symlink("/dev/null", dir.at("p/to_device.go"));
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socket_path = dir.at("p/socket.c");
    // The strict comparison leaves room for a terminating zero: copy() writes none, and the one
    // needed comes from the zero-initialised address.
    ASSERT_LT(socket_path.size(), sizeof address.sun_path);
    socket_path.copy(address.sun_path, socket_path.size());
    // Binding is what creates the socket's entry in the directory; socket() alone leaves nothing
    // there for the walk to meet.
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Making a device node needs a privilege that containers may withhold.
    const bool made_device = ::mknod(dir.at("p/device.c").c_str(), S_IFCHR | 0644,
                                     makedev(1, 3)) == 0;
    // The expected list is the same whether or not the device node could be made; the message only
    // tells which situation a failure came from.
    EXPECT_THAT(discovered(root), ElementsAre(root + "/regular.c"))
        << "device node made: " << made_device;
    ::close(listener);
}

// The extension starts at the last dot, except that a leading dot opens no extension: .go has an
// empty one, while .velloran.json has .json. archive.tar.gz therefore counts as .gz and is left
// out.
TEST(DiscoveryOrder, RecordsTheNameAndTheExtensionOfTheSplit) {
    const TempDir dir;
    const std::string root = dir.path().string();
    for (const char* name : {"x.c", "Makefile", "Makefile.mk", ".go", "archive.tar.gz"}) {
        dir.write(name, "");
    }
    // An empty object changes no setting but puts one more collectable file in the tree. It is
    // also echoed to the console, which is why this test does not use discovered().
    dir.write(".velloran.json", "{}");
    std::ostringstream console;
    const ProjectInfo info({.request = {.project_root = root}}, console);
    std::vector<std::string> records;
    for (const auto& file : ProjectProcessor(info.walk_settings()).process()) {
        records.push_back(file.file_path() + " | " + file.file_name() + " | " +
                          file.file_extension());
    }
    EXPECT_THAT(records, ::testing::UnorderedElementsAre(
                             root + "/x.c | x.c | .c", root + "/Makefile | Makefile | ",
                             root + "/Makefile.mk | Makefile.mk | .mk", root + "/.go | .go | ",
                             root + "/.velloran.json | .velloran.json | .json"));
}

}  // namespace
}  // namespace velloran
