/*
 * Checks the two places data_folder_from searches, starting from the folder it is given: `data`
 * inside that folder, and `share/velloran/data` in its parent.
 */
#include "platform/data_folder.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "support/temp_dir.hpp"

namespace velloran {
namespace {

using ::testing::HasSubstr;

TEST(DataFolder, IsBesideTheProgramOrInTheInstalledShareFolder) {
    const testing::TempDir dir;
    const std::filesystem::path bin = dir.make_dir("prefix/bin");

    dir.make_dir("prefix/share/velloran/data");
    EXPECT_EQ(data_folder_from(bin), dir.path() / "prefix/share/velloran/data");

    // The share folder still exists here, so this shows that the folder beside the program wins
    // when both are present.
    dir.make_dir("prefix/bin/data");
    EXPECT_EQ(data_folder_from(bin), dir.path() / "prefix/bin/data");
}

TEST(DataFolder, MissingNamesBothPlaces) {
    const testing::TempDir dir;
    try {
        data_folder_from(dir.make_dir("bin"));
        // Reached only if nothing was thrown; without it a folder found by mistake would pass
        // unnoticed.
        ADD_FAILURE() << "found a data folder";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr(dir.at("bin/data")));
        EXPECT_THAT(error.what(), HasSubstr(dir.at("share/velloran/data")));
    }
}

TEST(DataFolder, OfTheRunningTestHoldsTheTemplate) {
    EXPECT_TRUE(std::filesystem::is_regular_file(data_folder() / "template.docx"));
}

}  // namespace
}  // namespace velloran
