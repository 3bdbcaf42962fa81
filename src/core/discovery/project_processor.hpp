#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "discovery/ignore_index.hpp"
#include "discovery/unclaimed_sources.hpp"
#include "file_info.hpp"
#include "processors/file_processor.hpp"
#include "selection/path_selector.hpp"
#include "selection/selection_settings.hpp"
#include "selection/selection_tally.hpp"

namespace velloran {

// What the walk is told of the project: where it lies, what to walk, and what to pass over.
// The strings and lists are the caller's, who keeps them alive while the walk lasts.
struct WalkSettings {
    const std::string& project_root;
    // The folder walked: the project folder, or the one its configuration names.
    const std::string& source_root;
    // Path prefixes passed over, each joined with the source root.
    const std::vector<std::string>& ignore;
    // Extensions to which matching by extension is restricted; empty means no restriction.
    const std::vector<std::string>& filters;
    const selection::SelectionSettings& selection;
};

// Source discovery: walks the effective source root and collects, in discovery order, the
// files in which the language registry shows interest. Only directories are listed; no
// file is opened.
//
// The walk's rules, in the order they apply:
//  1. Depth-first and top-down from `source_root`, whose text is the first directory's
//     path; the path of every entry is its directory's path joined with its name.
//  2. Entries come in the order the file system lists them; nothing sorts them.
//  3. A directory whose path is ignored is not listed: nothing at or below it can be
//     collected, since every path below it begins with its path.
//  4. A directory that cannot be listed, or whose listing fails part-way, contributes
//     nothing and is passed over silently; an unlistable source root gives an empty list.
//  5. An entry is a directory when it is one or is a symbolic link to one. A symbolic
//     link to a directory is never entered and never collected.
//  6. Every other entry counts as a file, dangling symbolic links included. Special files
//     (pipes, sockets, devices), also behind a symbolic link, are never collected: opening
//     a pipe to read it would block the run for good.
//  7. A file is collected when its name is of interest (is_interested_file, given the stem
//     and extension of the name) and its path is not ignored (is_ignored).
//  8. A directory's files all come before its subdirectories, and each subdirectory's whole
//     subtree, in listing order, before the next subdirectory.
//
// With the selection's rules over paths on (smart_select or exclude patterns; see
// selection::PathSelector), and only then, the walk also:
//  9. never lists a version control folder (.git) below the source root;
// 10. does not list a directory below the source root that a rule leaves out, once the
//     ignore entries have passed it;
// 11. does not collect a file that a rule leaves out, once rule 7 and rule 6 would collect
//     it; nor counts such a file as source that no language reads.
// What rules 10 and 11 leave out is tallied by rule, in walk order (selection_tally). The
// rules judge a folder's files once its listing is done, told whether it held a .gitignore:
// git's rules then look for none where there is none.
class ProjectProcessor {
public:
    // Which files are of interest: those the language registry reads (the normal run), or
    // those the language table knows (the exhibit, which reads every language by the
    // table's comment syntax).
    enum class Interest { registry, language_table };

    explicit ProjectProcessor(const WalkSettings& project, Interest interest = Interest::registry);

    // Walks the source root and hands over the collected files in discovery order.
    FileList process();
    // The walk itself; appends to the collected files.
    void find_files();
    // The walk, handing over the files of each folder as soon as its listing is done.
    using FilesFound = std::function<void(FileList&&)>;
    void find_files(const FilesFound& hand_over);

    // True when `path` begins with an ignore entry, as a plain, case-sensitive prefix:
    // /w/p/build also excludes /w/p/build2 and /w/p/builder.c, /w/p/build/ only what is
    // inside the directory.
    bool is_ignored(std::string_view path) const;
    // `filename` is the stem of the name. The extension counts when it passes the filter
    // list (when there is one) and is a registry key; the stem counts when it is a key,
    // whatever the filter list says. With the language table, the table's keys count the
    // same way, and so does a whole name the table lists (CMakeLists.txt).
    bool is_interested_file(std::string_view filename, std::string_view extension) const;

    // What the walk found that the user should hear of, in plain words, one line each: filter
    // entries that no language claims, ignore entries that matched nothing, and files that
    // look like source code of a kind no language reads.
    std::vector<std::string> warnings() const;
    // What the selection's rules left out, by rule; empty when they are off.
    const selection::SelectionTally& selection_tally() const noexcept { return tally_; }

private:
    // is_ignored, remembering which entry matched.
    bool passes_over(std::string_view path);
    void count_if_unclaimed_source(std::string_view directory, std::string_view name,
                                   std::string_view extension);

    // The selection's verdicts, tallied; the path is the walk's.
    bool leaves_out_folder(const std::string& directory);
    // Drops the folder's files that the rules leave out, those collected from
    // `files_before` on, and counts the unclaimed sources they keep.
    void select_in_folder(const std::string& directory, bool holds_git_ignore_file,
                          std::size_t files_before);
    bool leaves_out_file(const std::string& path, std::string_view name);
    std::string_view below_source_root(std::string_view path) const;

    bool is_table_language(std::string_view filename, std::string_view extension) const;

    WalkSettings project_;
    Interest interest_;
    IgnoreIndex ignore_;
    std::unordered_set<std::string_view> matched_ignore_entries_;
    UnclaimedSources unclaimed_;
    FileList files_;
    FileProcessor file_processor_;
    std::optional<selection::PathSelector> selector_;
    // With the selection's rules on, the unclaimed sources of the folder being listed, by
    // path and key, counted once the rules have judged them.
    struct UnclaimedSource {
        std::string path;
        std::string key;
    };
    std::vector<UnclaimedSource> unclaimed_to_select_;
    selection::SelectionTally tally_;
    // How much of a walked path is the source root and its separator.
    std::size_t source_root_length_ = 0;
};

}  // namespace velloran
