#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velloran::selection {

// One pattern of git's ignore syntax, once the rule's '!', trailing '/' and leading '/' are
// taken off, matched the way git matches it: '*', '?' and bracket expressions within one
// name, "**" standing as a whole name for any number of folders, '\' quoting the character
// after it. A bracket expression that is never closed matches nothing, as in git.
//
// Each name is matched as fnmatch(3) matches it in the "C" locale (name_matches_glob), so
// that '?' and ranges take bytes as git does whatever locale the program runs in, and the same
// on every system; "**" and names taken one at a time are done here. Literal names and
// "*.ext", the patterns of most ignore files, are compared as text.
class IgnoreGlob {
public:
    enum class Scope {
        name,  // the pattern held no '/': it is matched against a path's last name
        path,  // against the whole path below the folder the rule was written in
    };

    IgnoreGlob(std::string_view pattern, Scope scope);

    // `text` is a name, or a '/'-separated path without a leading or trailing '/'.
    bool matches(std::string_view text, bool ignore_case) const;

private:
    struct Part {
        enum class Kind {
            literal,      // compared as it is
            suffix,       // "*" and a literal: the name ends with `text`
            wildcard,     // matched by name_matches_glob
            any_folders,  // "**" as a whole name
        };
        Kind kind;
        std::string text;

        bool matches_name(std::string_view name, bool ignore_case) const;
    };

    bool matches_from(std::size_t part, std::string_view rest, bool ignore_case) const;

    Scope scope_;
    // One part for Scope::name, one per name of the pattern for Scope::path; none when the
    // pattern can match nothing.
    std::vector<Part> parts_;
};

}  // namespace velloran::selection
