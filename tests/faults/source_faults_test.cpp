// A source file changes between discovery and reading: the run is held at the moment it
// opens the file, after the walk has listed it, while the file vanishes or is replaced.
// The run names the file, writes no document, leaves the earlier one as it was and no
// temporary file behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "faults/fault_scene.hpp"

namespace velloran::testing {
namespace {

TEST(SourceFaults, AFileChangedAfterDiscoveryFailsTheRunCleanly) {
    const struct {
        const char* name;
        std::function<void(const std::string&)> change;
        std::string reason;
    } cases[] = {
        {"vanishes", [](const std::string& path) { std::filesystem::remove(path); },
         "No such file or directory"},
        {"becomes a folder",
         [](const std::string& path) {
             std::filesystem::remove(path);
             std::filesystem::create_directory(path);
         },
         "it is a folder"},
        // Opening a pipe to read would wait for a writer for good.
        {"becomes a named pipe",
         [](const std::string& path) {
             std::filesystem::remove(path);
             ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
         },
         "it is not a regular file"},
        {"becomes a link to nowhere",
         [](const std::string& path) {
             std::filesystem::remove(path);
             std::filesystem::create_symlink("gone.c", path);
         },
         "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FaultScene scene;
        const std::string source = scene.source("values.c");
        // The folder as the change leaves it, which is how the run must leave it too.
        std::vector<std::string> after_change;
        const auto result = run_program({cli_program(), scene.project()},
                                        Fault::hold_at_open_of(source, [&] {
                                            c.change(source);
                                            after_change = scene.listing();
                                        }));
        ASSERT_TRUE(result.was_held);
        scene.expect_clean_failure(result, source, after_change);
        EXPECT_THAT(result.err, ::testing::HasSubstr("cannot open source file \"" + source +
                                                     "\": " + c.reason));
    }
}

}  // namespace
}  // namespace velloran::testing
