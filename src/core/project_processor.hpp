#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "file_info.hpp"
#include "discovery/ignore_index.hpp"
#include "discovery/unclaimed_sources.hpp"
#include "processors/file_processor.hpp"

namespace velloran {

class ProjectInfo;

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
class ProjectProcessor {
public:
    // `project` must outlive this object; nothing in it is changed.
    explicit ProjectProcessor(const ProjectInfo& project);

    // Walks the source root and hands over the collected files in discovery order.
    std::vector<FileInfo> process();
    // The walk itself; appends to the collected files.
    void find_files();

    // True when `path` begins with an ignore entry, as a plain, case-sensitive prefix:
    // /w/p/build also excludes /w/p/build2 and /w/p/builder.c, /w/p/build/ only what is
    // inside the directory.
    bool is_ignored(std::string_view path) const;
    // `filename` is the stem of the name. The extension counts when it passes the filter
    // list (when there is one) and is a registry key; the stem counts when it is a key,
    // whatever the filter list says.
    bool is_interested_file(std::string_view filename, std::string_view extension) const;

    // What the walk found that the user should hear of, in plain words, one line each: filter
    // entries that no language claims, ignore entries that matched nothing, and files that
    // look like source code of a kind no language reads.
    std::vector<std::string> warnings() const;

private:
    // is_ignored, remembering which entry matched.
    bool passes_over(std::string_view path);
    void count_if_unclaimed_source(std::string_view directory, std::string_view name,
                                   std::string_view extension);

    const ProjectInfo& project_;
    IgnoreIndex ignore_;
    std::unordered_set<std::string_view> matched_ignore_entries_;
    UnclaimedSources unclaimed_;
    std::vector<FileInfo> files_;
    FileProcessor file_processor_;
};

}  // namespace velloran
