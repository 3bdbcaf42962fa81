#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "selection/ignore_rules.hpp"

namespace velloran::selection {

inline constexpr std::string_view git_ignore_file_name = ".gitignore";

// git's ignore rules over one work tree, each .gitignore read once: the folders from the
// work tree's root down to the one asked about are held as a stack, each with its own
// .gitignore, read when the stack first reaches the folder. A depth-first walk asks about
// the entries of one folder after another, so the stack changes by a few folders at a time;
// asked about a folder elsewhere, it drops the folders that do not lead there.
//
// As git decides: the deepest .gitignore whose rules match a path decides, then the
// repository's info/exclude, then the user's excludes file. Whatever lies in an ignored
// folder is ignored, whatever a .gitignore below it says: git reads none there.
class IgnoreLevels {
public:
    // Rules that ignore nothing.
    IgnoreLevels();
    // `work_tree` is the work tree's folder, ending in '/' (or "" for the current folder);
    // `outer_rules` are the lists that apply below it everywhere, the first deciding first.
    IgnoreLevels(std::string work_tree, std::vector<IgnoreRules> outer_rules, bool ignore_case);

    // `path` is relative to the work tree, '/'-separated, without a leading or trailing '/'.
    bool is_ignored(std::string_view path, bool is_folder);
    // Whether `folder` (relative to the work tree, "" or ending in '/') lies in, or is, an
    // ignored folder: the stack is left at `folder`.
    bool is_inside_ignored_folder(std::string_view folder);
    // Tells that `folder` (as above) holds no .gitignore, as a listing of it showed: when
    // the stack next reaches it, none is looked for.
    void note_no_ignore_file_in(std::string_view folder);

private:
    struct Level {
        std::string folder;  // relative to the work tree: "" or ending in '/'
        IgnoreRules rules;
        bool ignored = false;  // the folder, or one above it, is ignored
    };

    // Leaves the stack at `folder`, reading the .gitignore of each folder it enters.
    void reach(std::string_view folder);
    // The rules of the .gitignore in `folder`, relative to the work tree.
    IgnoreRules read_ignore_file(std::string_view folder) const;
    IgnoreVerdict verdict(std::string_view path, bool is_folder) const;

    std::string work_tree_;
    std::vector<IgnoreRules> outer_rules_;
    bool ignore_case_ = false;
    std::vector<Level> levels_;
    std::string folder_without_ignore_file_;
    bool knows_folder_without_ignore_file_ = false;
};

}  // namespace velloran::selection
