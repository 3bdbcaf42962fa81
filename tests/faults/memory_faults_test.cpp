// Memory runs out while a file is read: the program is limited in the memory it may map,
// and one source file is larger than that limit. Whichever thread of the normal run reads
// the file, the run fails with one error line that says so and names the file, and writes
// nothing. The exhibit reads such a file as a stream instead.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "faults/fault_scene.hpp"

namespace velloran::testing {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool under_address_sanitizer = true;
#elif defined(__has_feature)
constexpr bool under_address_sanitizer = __has_feature(address_sanitizer);
#else
constexpr bool under_address_sanitizer = false;
#endif

// Far above what the program needs for the rest of the scene, far below the large file.
constexpr rlim_t memory_limit = rlim_t{1} << 30;
// A file with a hole: it takes no room on disk, and reads as zeros.
constexpr std::uintmax_t large_file_size = std::uintmax_t{3} << 30;

TEST(MemoryFaults, RunningOutOfMemoryOnAFileFailsTheRunCleanly) {
    if (under_address_sanitizer) {
        GTEST_SKIP() << "the address sanitizer maps far more than any limit leaves room for";
    }
    const struct {
        const char* name;
        std::vector<std::string> options;
    } cases[] = {
        // Read whole on a reading thread, to judge it by its text.
        {"reading threads, judged by text", {"--threads", "2", "--smart-select"}},
        // Too large to hold: read by the run's own thread, in its turn.
        {"reading threads, read in turn", {"--threads", "2"}},
        {"one thread, judged by text", {"--threads", "1", "--smart-select"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FaultScene scene;
        const std::string large = scene.source("large.c");
        std::filesystem::resize_file(scene.dir().write("project/large.c", ""), large_file_size);
        const auto before = scene.listing();
        std::vector<std::string> argv{cli_program()};
        argv.insert(argv.end(), c.options.begin(), c.options.end());
        argv.push_back(scene.project());
        const auto result = run_program(argv, Fault::address_space_limit_of(memory_limit));
        scene.expect_clean_failure(result, large, before);
        EXPECT_THAT(result.err, ::testing::HasSubstr("ran out of memory while working on \"" +
                                                     large + "\""));
    }
}

// The exhibit never holds a file that large: it reads it as a stream, within the limit, and
// judges it by its text as it passes (one line of NUL bytes: minified).
TEST(MemoryFaults, TheExhibitReadsAFileLargerThanItsMemoryAsAStream) {
    if (under_address_sanitizer) {
        GTEST_SKIP() << "the address sanitizer maps far more than any limit leaves room for";
    }
    const FaultScene scene;
    std::filesystem::resize_file(scene.dir().write("project/large.c", ""), large_file_size);
    const auto result = run_program(
        {cli_program(), "--exhibit", "--name", "Scene", "--software-version", "1.0", "--dry-run",
         scene.project()},
        Fault::address_space_limit_of(memory_limit));
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_THAT(result.out, ::testing::HasSubstr("minified content: 1 file (large.c)"));
}

}  // namespace
}  // namespace velloran::testing
