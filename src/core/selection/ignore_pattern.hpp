#pragma once

#include <string>
#include <string_view>

#include "selection/git_handles.hpp"

namespace velloran::selection {

// One pattern in git's ignore syntax, matched on its own by libgit2 against paths relative
// to the project folder: "docs/*.js", "generated/", "*.pb.go", "/legacy". A path also
// matches when one of its folders does. Since the pattern stands alone, a negated one
// ("!keep.js") matches nothing.
class IgnorePattern {
public:
    // Throws when libgit2 cannot take the pattern.
    explicit IgnorePattern(std::string pattern);

    const std::string& pattern() const noexcept { return pattern_; }
    // `path` is relative to the project folder, '/'-separated, without a trailing '/'.
    bool matches(std::string_view path, bool is_folder) const;

private:
    GitLibraryUse library_;
    std::string pattern_;
    // No work tree: only the pattern's own rule applies, no .gitignore from anywhere.
    GitRepository rules_;
};

}  // namespace velloran::selection
