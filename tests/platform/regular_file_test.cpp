/*
 * Checks how a path is opened as a regular file and read to its end, and what is reported when
 * either step is refused. Most refusals are compared as one string: open_and_read() turns the real
 * result into text and refused() builds the expected text in the same form, so the two must change
 * together. The cases use real files, links, pipes and a socket in a temporary folder, and also
 * watch the flags and the number of descriptors left open.
 */
#include "platform/regular_file.hpp"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/system_error_text.hpp"
#include "project/unprivileged.hpp"
#include "support/temp_dir.hpp"

namespace velloran {
namespace {

namespace fs = std::filesystem;
using Kind = FileFault::Kind;

// "opened: <bytes>", or the kind, errno and reason of the refusal.
std::string open_and_read(const std::string& path, OpenWait wait) {
    // The opened value owns the descriptor that read_to_end() borrows through get(), so it has to
    // stay in scope until the read is done.
    auto opened = open_regular_file(path.c_str(), wait);
    if (!opened) {
        const FileFault& fault = opened.fault();
        return "refused " + std::to_string(static_cast<int>(fault.kind())) + " " +
               std::to_string(fault.error()) + ": " + fault.reason();
    }
    auto bytes = read_to_end(opened.value().fd.get(), opened.value().size);
    // A failed read gets a prefix of its own, so it cannot be mistaken for a refusal to open.
    if (!bytes) return "unreadable: " + bytes.fault().reason();
    return "opened: " + bytes.value();
}

// An error of 0 goes with refusals based on the type of the file, where no system call failed.
std::string refused(Kind kind, int error, const std::string& reason) {
    return "refused " + std::to_string(static_cast<int>(kind)) + " " + std::to_string(error) +
           ": " + reason;
}

TEST(RegularFile, OpensRegularFilesAndRefusesEverythingElse) {
    const testing::TempDir dir;
    const std::string file = dir.write("file.txt", "hello\n");
    const std::string folder = dir.make_dir("folder");
    const std::string fifo = dir.at("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string socket_path = dir.at("socket");
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly less, because the copy below adds no terminator: the zeroed address must keep at
    // least one zero byte after the path.
    ASSERT_LT(socket_path.size(), sizeof address.sun_path);
    socket_path.copy(address.sun_path, socket_path.size());
    // Binding is enough to create the socket's entry in the folder; nothing ever listens on it or
    // connects to it.
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // A relative target is resolved from the folder that holds the link, so plain names reach the
    // entries beside it. "gone.txt" is never created, and "loop" points at itself, which ends in
    // ELOOP.
    fs::create_symlink("file.txt", dir.at("link-to-file"));
    fs::create_symlink("folder", dir.at("link-to-folder"));
    fs::create_symlink("gone.txt", dir.at("dangling"));
    fs::create_symlink("loop", dir.at("loop"));

    const std::string folder_reason = "it is a folder";
    const std::string not_regular = "it is not a regular file";
    const struct {
        const char* name;
        std::string path;
        std::string outcome;
    } cases[] = {
        {"regular file", file, "opened: hello\n"},
        {"empty file", dir.write("empty.txt", ""), "opened: "},
        {"link to a regular file is followed", dir.at("link-to-file"), "opened: hello\n"},
        {"folder", folder, refused(Kind::folder, 0, folder_reason)},
        {"link to a folder", dir.at("link-to-folder"), refused(Kind::folder, 0, folder_reason)},
        {"named pipe, refused without waiting for a writer", fifo,
         refused(Kind::not_regular_file, 0, not_regular)},
        {"socket", socket_path, refused(Kind::system_error, ENXIO, system_error_text(ENXIO))},
        {"character device", "/dev/null", refused(Kind::not_regular_file, 0, not_regular)},
        {"missing file", dir.at("missing.txt"),
         refused(Kind::system_error, ENOENT, "No such file or directory")},
        {"dangling link", dir.at("dangling"),
         refused(Kind::system_error, ENOENT, "No such file or directory")},
        {"link to itself", dir.at("loop"),
         refused(Kind::system_error, ELOOP, system_error_text(ELOOP))},
        {"a file where a folder should be", dir.at("file.txt/x"),
         refused(Kind::system_error, ENOTDIR, "Not a directory")},
    };
    // Counted after the listening socket is open, so that descriptor is part of the baseline and
    // only one leaked by an open shows up as a difference.
    const int before = testing::open_descriptor_count();
    for (const auto& c : cases) {
        // never_wait matters for the pipe: it has no writer, and a blocking read-only open would
        // hang the test there.
        EXPECT_EQ(open_and_read(c.path, OpenWait::never_wait), c.outcome) << c.name;
        EXPECT_EQ(testing::open_descriptor_count(), before) << c.name << ": nothing left open";
    }
    ::close(listener);
}

// Opening a named pipe that may wait returns once a writer comes, and the pipe is refused.
TEST(RegularFile, ANamedPipeThatMayWaitIsRefusedOnceOpened) {
    const testing::TempDir dir;
    const std::string fifo = dir.at("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The writer end, opened without waiting, needs a reader: this one, opened first.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    // Without a reader on the pipe, a non-blocking open for writing fails with ENXIO.
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    // The writer is already there, so the blocking open inside returns at once, and the refusal
    // comes from the type of the file.
    EXPECT_EQ(open_and_read(fifo, OpenWait::may_wait),
              refused(Kind::not_regular_file, 0, "it is not a regular file"));
    ::close(writer);
    ::close(reader);
}

TEST(RegularFile, UnreadableFileIsRefusedWithTheSystemsReason) {
    const testing::TempDir dir;
    // Another user must be able to pass through the folder. Otherwise EACCES could come from the
    // folder and the test would pass without reaching the file's own permissions.
    fs::permissions(dir.path(), fs::perms::all);
    const std::string file = dir.write("secret.txt", "x");
    fs::permissions(file, fs::perms::none);
    for (const OpenWait wait : {OpenWait::never_wait, OpenWait::may_wait}) {
        // Root can read a file whatever its mode bits say, so the attempt is made through
        // run_unprivileged().
        EXPECT_EQ(testing::run_unprivileged([&] { return open_and_read(file, wait); }),
                  refused(Kind::system_error, EACCES, "Permission denied"));
    }
}

TEST(RegularFile, TheDescriptorIsCloseOnExecAndNonBlockingOnlyWhenAskedFor) {
    const testing::TempDir dir;
    const std::string file = dir.write("file.txt", "x");
    for (const OpenWait wait : {OpenWait::never_wait, OpenWait::may_wait}) {
        auto opened = open_regular_file(file.c_str(), wait);
        ASSERT_TRUE(opened);
        const int fd = opened.value().fd.get();
        EXPECT_EQ(::fcntl(fd, F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);
        const int status = ::fcntl(fd, F_GETFL);
        // O_RDONLY is zero on Linux and cannot be tested as a bit, so the access mode is masked
        // out and compared whole.
        EXPECT_EQ(status & O_ACCMODE, O_RDONLY);
        EXPECT_EQ((status & O_NONBLOCK) != 0, wait == OpenWait::never_wait);
        EXPECT_EQ(opened.value().size, 1u);
    }
}

TEST(RegularFile, ReadToEndReadsEverythingWhateverSizeWasExpected) {
    const testing::TempDir dir;
    std::string content;
    // Counting up makes the content differ from place to place, so a lost, repeated or swapped
    // chunk shows. The loop stops at 100004 bytes.
    for (int i = 0; content.size() < 100000; ++i) content += std::to_string(i) + ",";
    const std::string file = dir.write("big.txt", content);
    // The expected size is only a hint: the list covers none, far too small, exact, one byte too
    // many and double.
    for (const std::size_t expected : {std::size_t{0}, std::size_t{10}, content.size(),
                                       content.size() + 1, 2 * content.size()}) {
        // Opened afresh for each size, because the previous read left its descriptor at the end of
        // the file.
        auto opened = open_regular_file(file.c_str(), OpenWait::never_wait);
        ASSERT_TRUE(opened);
        auto bytes = read_to_end(opened.value().fd.get(), expected);
        ASSERT_TRUE(bytes) << expected;
        EXPECT_EQ(bytes.value(), content) << expected;
    }
}

TEST(RegularFile, ReadingAFolderDescriptorFailsWithTheSystemsReason) {
    const testing::TempDir dir;
    // Opening a folder read-only succeeds; it is the later read that fails, with EISDIR.
    const int fd = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const auto bytes = read_to_end(fd);
    ::close(fd);
    // The descriptor is closed before this point, so a failed assertion, which leaves the test,
    // cannot leak it.
    ASSERT_FALSE(bytes);
    EXPECT_EQ(bytes.fault().kind(), Kind::system_error);
    EXPECT_EQ(bytes.fault().error(), EISDIR);
    EXPECT_EQ(bytes.fault().reason(), "Is a directory");
}

TEST(SystemErrorText, IsTheSystemsWordsForTheNumber) {
    EXPECT_EQ(system_error_text(ENOENT), "No such file or directory");
    EXPECT_EQ(system_error_text(EACCES), "Permission denied");
}

}  // namespace
}  // namespace velloran
