// Every git of a test program that uses this file, the git command and libgit2 in the core,
// reads only what the test wrote: no system or user configuration (a user's core.excludesFile
// or global ignore file would leave files out of a walk), and no repository found above the
// temporary folder. Linked into a test program directly, since a static library would drop
// a file that nothing calls.
#include <git2.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "support/temp_dir.hpp"

namespace velloran::testing {
namespace {

class GitIsolation : public ::testing::Environment {
public:
    void SetUp() override {
        empty_.emplace();
        const std::string empty = empty_->path().string();
        ::setenv("GIT_CONFIG_NOSYSTEM", "1", 1);
        ::setenv("GIT_CONFIG_GLOBAL", "/dev/null", 1);
        // git's default global ignore file lies in $XDG_CONFIG_HOME/git.
        ::setenv("XDG_CONFIG_HOME", empty.c_str(), 1);
        ::setenv("GIT_CEILING_DIRECTORIES",
                 std::filesystem::temp_directory_path().string().c_str(), 1);
        // libgit2 reads no environment but its search paths, which it forgets when its last
        // user shuts it down: this use lasts as long as the program.
        git_libgit2_init();
        for (const int level : {GIT_CONFIG_LEVEL_PROGRAMDATA, GIT_CONFIG_LEVEL_SYSTEM,
                                GIT_CONFIG_LEVEL_XDG, GIT_CONFIG_LEVEL_GLOBAL}) {
            ASSERT_EQ(git_libgit2_opts(GIT_OPT_SET_SEARCH_PATH, level, empty.c_str()), 0);
        }
    }

    void TearDown() override {
        git_libgit2_shutdown();
        empty_.reset();
    }

private:
    std::optional<TempDir> empty_;
};

[[maybe_unused]] const ::testing::Environment* const git_isolation =
    ::testing::AddGlobalTestEnvironment(new GitIsolation);

}  // namespace
}  // namespace velloran::testing
