#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "selection/ignore_glob.hpp"

namespace velloran::selection {

// What one list of ignore rules says of a path: no rule matches it, or the last rule that
// matches ignores it, or re-includes it ("!rule").
enum class IgnoreVerdict { unmatched, ignored, included };

// The rules of one ignore file (a .gitignore, .git/info/exclude, core.excludesFile), read
// line by line as git reads them: '#' starts a comment, trailing spaces go unless quoted
// with '\', '!' negates, a trailing '/' matches folders only, a rule with a '/' before its
// end is matched against the path below the file's folder, any other against the last name.
class IgnoreRules {
public:
    IgnoreRules() = default;
    explicit IgnoreRules(std::string_view text);

    // The rules of the file at `path`; none when it is missing or no regular file. A
    // .gitignore in the work tree that is a symbolic link is not followed, as git does not
    // follow it (`follow_link` false).
    static IgnoreRules read(const std::string& path, bool follow_link);

    bool empty() const noexcept { return rules_.empty(); }

    // `path` is below the rules' folder, '/'-separated, without a leading or trailing '/'.
    IgnoreVerdict verdict(std::string_view path, bool is_folder, bool ignore_case) const;

private:
    struct Rule {
        IgnoreGlob glob;
        bool negated;
        bool folders_only;
        bool on_name;  // matched against the last name rather than the path
    };

    void add_line(std::string_view line);

    std::vector<Rule> rules_;
};

}  // namespace velloran::selection
