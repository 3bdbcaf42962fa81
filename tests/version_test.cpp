#include "version.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace velloran {
namespace {

TEST(VersionRecord, HoldsTheProjectVersion) {
    EXPECT_EQ(version, "0.0.54");
    EXPECT_EQ(version_tuple, (std::array<int, 3>{0, 0, 54}));
}

TEST(VersionRecord, CommitIdIsAShortHashOrUnknown) {
    EXPECT_THAT(std::string(commit_id),
                ::testing::AnyOf(::testing::Eq("unknown"),
                                 ::testing::MatchesRegex("g[0-9a-f]{7,40}")));
}

}  // namespace
}  // namespace velloran
