/*
 * Walks a source tree with an explicit stack of directories and collects the files worth reading.
 * A folder passes the ignore prefixes and the selection rules before it is listed; a second pass
 * then drops files the rules leave out, after which the folder's files are handed over or kept and
 * its subfolders await their turn. Along the way the walk records matched ignore entries and
 * unclaimed sources, which warnings() reads, so those warnings mean something only after a walk.
 */
#include "discovery/project_processor.hpp"

#include <algorithm>
#include <utility>

#include "config/config_file.hpp"
#include "discovery/directory_listing.hpp"
#include "languages/language_table.hpp"
#include "platform/file_name_parts.hpp"
#include "platform/path_join.hpp"
#include "platform/system_calls.hpp"
#include "selection/dependency_names.hpp"

namespace velloran {
namespace {

using Kind = DirectoryListing::Kind;

}  // namespace

ProjectProcessor::ProjectProcessor(const WalkSettings& project, Interest interest)
    : project_(project), interest_(interest), ignore_(project.ignore) {
    if (!selection::PathSelector::applies(project.selection)) return;
    selector_.emplace(project.selection, project.project_root, project.source_root);
    const std::string& root = project.source_root;
    // For the root "/w/p" this is 5, which turns "/w/p/src/a.py" into "src/a.py"; for "/" it is 1,
    // as the separator is already there.
    source_root_length_ = root.size() + (root.empty() || root.ends_with('/') ? 0 : 1);
}

FileList ProjectProcessor::process() {
    find_files();
    return std::exchange(files_, {});
}

// The empty callback leaves the files of all folders gathering in files_, where process() takes
// them.
void ProjectProcessor::find_files() { find_files(nullptr); }

void ProjectProcessor::find_files(const FilesFound& hand_over) {
    // Directories still to visit, the next one at the back.
    std::vector<std::string> pending{project_.source_root};
    bool is_source_root = true;
    while (!pending.empty()) {
        // Moved out into a local, because pushing subfolders may reallocate the vector while this
        // path is still in use.
        const std::string directory = std::move(pending.back());
        pending.pop_back();
        const bool follow_link = std::exchange(is_source_root, false);
        if (passes_over(directory)) continue;
        if (leaves_out_folder(directory)) continue;
        auto listing = DirectoryListing::open(directory, follow_link);
        if (!listing) continue;

        // These marks separate this folder's additions from what earlier folders left, so that the
        // steps after the listing judge, drop or reorder only its own.
        const std::size_t files_before = files_.size();
        const std::size_t pending_before = pending.size();
        bool holds_git_ignore_file = false;
        while (const auto entry = listing->next()) {
            holds_git_ignore_file |= entry->name == selection::git_ignore_file_name;
            Kind kind = entry->kind;
            if (kind == Kind::unknown) kind = listing->kind_of(*entry);
            if (kind == Kind::directory) {
                pending.push_back(path_join(directory, entry->name));
                continue;
            }
            if (kind == Kind::special_file) continue;

            const auto [stem, extension] = split_file_name(entry->name);
            if (!is_interested_file(stem, extension)) {
                count_if_unclaimed_source(directory, entry->name, extension);
                continue;
            }
            std::string path = path_join(directory, entry->name);
            if (passes_over(path)) continue;
            // The link's target is looked up last, so uninteresting or ignored names cost no
            // status call. An unknown target, as with a dangling link, lets the file through.
            if (kind == Kind::symbolic_link) {
                const Kind target = listing->target_kind_of(*entry);
                if (target == Kind::directory || target == Kind::special_file) continue;
            }
            files_.emplace_back(std::move(path), std::string(entry->name),
                                std::string(extension));
        }
        // A listing that failed part-way may not have shown the .gitignore.
        select_in_folder(directory, holds_git_ignore_file || listing->failed(), files_before);
        if (listing->failed()) {
            files_.erase(files_.begin() + static_cast<std::ptrdiff_t>(files_before), files_.end());
            pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(pending_before),
                          pending.end());
            continue;
        }
        // The first subdirectory listed is visited first.
        std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(pending_before),
                     pending.end());
        if (hand_over && !files_.empty()) hand_over(std::exchange(files_, {}));
    }
}

bool ProjectProcessor::is_ignored(std::string_view path) const { return ignore_.matches(path); }

bool ProjectProcessor::passes_over(std::string_view path) {
    const auto entry = ignore_.matching_entry(path);
    // The stored view refers to the caller's entry. Only the shortest matching one is noted, so a
    // longer entry beneath it can stay unmatched; warnings() allows for that.
    if (entry) matched_ignore_entries_.insert(*entry);
    return entry.has_value();
}

void ProjectProcessor::count_if_unclaimed_source(std::string_view directory,
                                                 std::string_view name,
                                                 std::string_view extension) {
    const auto key = unclaimed_source_key(name, extension);
    if (!key) return;
    std::string path = path_join(directory, name);
    if (passes_over(path)) return;
    // With rules on, counting waits for select_in_folder, since the folder's .gitignore may not
    // have been listed yet.
    if (selector_) {
        unclaimed_to_select_.push_back({std::move(path), std::string(*key)});
    } else {
        unclaimed_.count(*key);
    }
}

void ProjectProcessor::select_in_folder(const std::string& directory,
                                        bool holds_git_ignore_file, std::size_t files_before) {
    if (!selector_) return;
    // The selector learns of the folder before it is asked about any of its files.
    selector_->listed_folder(below_source_root(directory), holds_git_ignore_file);
    std::size_t kept = files_before;
    // Compacts in place and keeps the order: if files 2 to 4 are new and 3 is left out, 4 moves to
    // slot 3 and kept ends at 4, where the erase starts.
    for (std::size_t i = files_before; i < files_.size(); ++i) {
        if (leaves_out_file(files_[i].file_path(), files_[i].file_name())) continue;
        if (kept != i) files_[kept] = std::move(files_[i]);
        ++kept;
    }
    files_.erase(files_.begin() + static_cast<std::ptrdiff_t>(kept), files_.end());
    for (const auto& [path, key] : unclaimed_to_select_) {
        const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
        // Asks the selector directly instead of through leaves_out_file, so an unclaimed source
        // that a rule drops is not tallied.
        if (!selector_->file_rule(below_source_root(path), name)) unclaimed_.count(key);
    }
    unclaimed_to_select_.clear();
}

bool ProjectProcessor::leaves_out_folder(const std::string& directory) {
    if (!selector_) return false;
    const std::string_view relative = below_source_root(directory);
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole relative path is the
    // name.
    const std::string_view name = relative.substr(relative.rfind('/') + 1);
    if (selection::is_version_control_folder(name)) return true;
    if (const auto rule = selector_->folder_rule(relative, name)) {
        tally_.record(*rule, directory, true);
        return true;
    }
    return false;
}

bool ProjectProcessor::leaves_out_file(const std::string& path, std::string_view name) {
    if (!selector_) return false;
    const auto rule = selector_->file_rule(below_source_root(path), name);
    if (rule) tally_.record(*rule, path, false);
    return rule.has_value();
}

std::string_view ProjectProcessor::below_source_root(std::string_view path) const {
    // Without a trailing slash, the source root itself is one character shorter than this length;
    // the clamp makes it an empty path, where substr would otherwise throw.
    return path.substr(std::min(source_root_length_, path.size()));
}

std::vector<std::string> ProjectProcessor::warnings() const {
    std::vector<std::string> lines;
    const std::string config = path_join(project_.project_root, config_file_name);
    for (const std::string& filter : project_.filters) {
        if (file_processor_.has_interest(filter) && filter.starts_with('.')) continue;
        lines.push_back("\"" + config + "\": the \"filters\" entry \"" + filter +
                        "\" is no extension that a language here reads; it selects nothing");
    }
    for (const std::string& entry : project_.ignore) {
        if (matched_ignore_entries_.contains(entry)) continue;
        sys::Status status{};
        // An entry that exists on disk gets no warning even if the walk never matched it, for
        // instance "/w/p/build/x" when "/w/p/build" is an entry as well.
        if (sys::lstat(entry.c_str(), &status) == 0) continue;
        lines.push_back("\"" + config + "\": the \"ignore\" entry \"" + entry +
                        "\" matches no file or folder");
    }
    if (!unclaimed_.empty()) lines.push_back(unclaimed_.summary());
    return lines;
}

bool ProjectProcessor::is_interested_file(std::string_view filename,
                                          std::string_view extension) const {
    if (interest_ == Interest::language_table) return is_table_language(filename, extension);
    const auto& filters = project_.filters;
    const bool passes_filters =
        filters.empty() || std::ranges::find(filters, extension) != filters.end();
    if (passes_filters && file_processor_.has_interest(extension)) return true;
    return file_processor_.has_interest(filename);
}

bool ProjectProcessor::is_table_language(std::string_view filename,
                                         std::string_view extension) const {
    const auto& filters = project_.filters;
    const bool passes_filters =
        filters.empty() || std::ranges::find(filters, extension) != filters.end();
    std::string name(filename);
    name += extension;
    const languages::Language* language = languages::find_language(name);
    if (!language) return languages::language_of_key(filename) != nullptr;
    // A known name needs its extension among the filters unless the whole name is itself a key:
    // with the filter ".py" alone, CMakeLists.txt still counts.
    return passes_filters || languages::language_of_key(name) != nullptr;
}

}  // namespace velloran
