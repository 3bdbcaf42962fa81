/*
 * Checks that the version constants built into the program agree with the build's declared version
 * and have the expected form.
 */
#include "version.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

namespace velloran {
namespace {

// VELLORAN_PROJECT_VERSION is the version the project declares to CMake.
TEST(VersionRecord, HoldsTheProjectVersion) {
    EXPECT_EQ(version, VELLORAN_PROJECT_VERSION);
    std::array<int, 3> declared{};
    char dot = 0;
    std::istringstream parts(VELLORAN_PROJECT_VERSION);
    parts >> declared[0] >> dot >> declared[1] >> dot >> declared[2];
    // Reaching the end of the text matters as much as reading three numbers: "1.2.3-rc1" would
    // parse but leave a tail.
    ASSERT_TRUE(parts && parts.peek() == EOF) << VELLORAN_PROJECT_VERSION;
    EXPECT_EQ(version_tuple, declared);
}

TEST(VersionRecord, CommitIdIsAShortHashOrUnknown) {
    // The regex must match the whole string, so a suffix after the hash fails.
    EXPECT_THAT(std::string(commit_id),
                ::testing::AnyOf(::testing::Eq("unknown"),
                                 ::testing::MatchesRegex("g[0-9a-f]{7,40}")));
}

}  // namespace
}  // namespace velloran
