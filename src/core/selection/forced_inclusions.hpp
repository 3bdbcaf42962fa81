#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velloran::selection {

// The files and folders put in whatever the rules say (SelectionSettings::include_anyway).
// Paths are relative to the project folder and '/'-separated; a file below a listed folder
// counts as listed.
class ForcedInclusions {
public:
    explicit ForcedInclusions(const std::vector<std::string>& paths);

    bool empty() const noexcept { return paths_.empty(); }
    // True when `path` is listed or lies below a listed folder.
    bool covers(std::string_view path) const;
    // True when a listed path lies below the folder at `folder`: the walk must enter it to
    // reach that path.
    bool lies_below(std::string_view folder) const;

private:
    // In normal form, without a trailing '/'; "" is the whole project.
    std::vector<std::string> paths_;
};

}  // namespace velloran::selection
