#include "exhibit/program_entry.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "exhibit/entry_content.hpp"
#include "exhibit/exhibit_order.hpp"
#include "exhibit/program_order.hpp"
#include "platform/regular_file.hpp"

namespace velloran::exhibit {
namespace {

// An entry shows in a file's opening; a large file is not read whole for it.
constexpr std::size_t opening_size = 256 << 10;
// An entry whose name does not show it is looked for by its text among this many files
// nearest the root: an entry sits near the top of its tree, and a large library that has
// none is not read through for it.
constexpr std::size_t content_reads = 2000;

// The file's first bytes, up to opening_size, in `text`; empty when it cannot be read.
std::string_view opening_of(const std::string& path, std::string& text) {
    text.clear();
    auto opened = open_regular_file(path.c_str(), OpenWait::never_wait);
    if (!opened) return text;
    text.resize(static_cast<std::size_t>(std::min<std::uint64_t>(opened.value().size, opening_size)));
    std::size_t size = 0;
    while (size < text.size()) {
        const ssize_t got = read_retrying(opened.value().fd.get(), text.data() + size,
                                          text.size() - size);
        if (got <= 0) break;
        size += static_cast<std::size_t>(got);
    }
    text.resize(size);
    return text;
}

// An entry's name, or one that applications of a kind give their entry class.
bool has_entry_like_name(const FileInfo& file) {
    const std::string_view name = file.file_name();
    if (is_entry_name(name, file.file_extension())) return true;
    static constexpr std::array<std::string_view, 5> endings{
        "Application.java", "Application.kt", "AppDelegate.swift", "AppDelegate.m", "App.swift"};
    return std::ranges::any_of(endings, [name](std::string_view end) { return name.ends_with(end); });
}

// The files of program logic, each with what the choice weighs.
struct Candidate {
    std::size_t index = 0;
    std::string_view relative;
    bool side = false;
    std::size_t depth = 0;
};

std::vector<Candidate> logic_files(const FileList& files, std::string_view source_root) {
    std::vector<Candidate> found;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (role_of(files[i]) != languages::Role::program_logic) continue;
        const std::string_view relative = below_root(files[i].file_path(), source_root);
        found.push_back({i, relative, is_in_side_folder(relative),
                         static_cast<std::size_t>(std::ranges::count(relative, '/'))});
    }
    return found;
}

// The first of the candidates, nearest to the root first, in or out of side folders, that
// `fits`; at most `limit` of them are looked at.
template <typename Fits>
std::optional<std::size_t> nearest(const std::vector<Candidate>& candidates, bool side,
                                   Fits&& fits,
                                   std::size_t limit = std::numeric_limits<std::size_t>::max()) {
    for (const Candidate& candidate : candidates) {
        if (candidate.side != side) continue;
        if (limit-- == 0) break;
        if (fits(candidate)) return candidate.index;
    }
    return std::nullopt;
}

// The source files of the activities that Android manifests among `files` launch.
std::vector<std::string> launcher_sources(const FileList& files) {
    std::vector<std::string> suffixes;
    for (const FileInfo& file : files) {
        if (file.file_name() != "AndroidManifest.xml") continue;
        std::string bytes;
        const std::string_view manifest = opening_of(file.file_path(), bytes);
        const std::string package = manifest_package(manifest);
        for (const std::string& activity : launcher_activities(manifest)) {
            suffixes.push_back('/' + activity_source_suffix(activity, package));
        }
    }
    return suffixes;
}

bool is_source_of(const FileInfo& file, const std::vector<std::string>& suffixes) {
    const std::string_view path = file.file_path();
    const std::string_view stem = path.substr(0, path.size() - file.file_extension().size());
    return std::ranges::any_of(suffixes,
                               [stem](const std::string& suffix) { return stem.ends_with(suffix); });
}

}  // namespace

std::string_view entry_reason(EntryEvidence evidence) noexcept {
    switch (evidence) {
    case EntryEvidence::launcher_activity: return "the Android launcher activity its manifest names";
    case EntryEvidence::content: return "the program's entry, recognised by its content";
    case EntryEvidence::name: break;
    }
    return "the program's entry, recognised by its name";
}

std::optional<ProgramEntry> find_program_entry(const FileList& files,
                                               std::string_view source_root) {
    const std::vector<Candidate> candidates = logic_files(files, source_root);
    const std::vector<std::string> launchers = launcher_sources(files);
    std::string opening;
    auto shows_entry = [&](const Candidate& candidate) {
        return shows_program_entry(candidate.relative,
                                   opening_of(files[candidate.index].file_path(), opening));
    };
    auto named = [&files](const Candidate& candidate) {
        return has_entry_like_name(files[candidate.index]);
    };
    for (const bool side : {false, true}) {
        if (const auto found = nearest(candidates, side, [&](const Candidate& candidate) {
                return is_source_of(files[candidate.index], launchers);
            })) {
            return ProgramEntry{*found, EntryEvidence::launcher_activity};
        }
        if (const auto found = nearest(candidates, side, [&](const Candidate& candidate) {
                return named(candidate) && shows_entry(candidate);
            })) {
            return ProgramEntry{*found, EntryEvidence::content};
        }
        if (const auto found = nearest(
                candidates, side,
                [&](const Candidate& candidate) { return !named(candidate) && shows_entry(candidate); },
                content_reads)) {
            return ProgramEntry{*found, EntryEvidence::content};
        }
        if (const auto found = nearest(candidates, side, named)) {
            return ProgramEntry{*found, EntryEvidence::name};
        }
    }
    return std::nullopt;
}

}  // namespace velloran::exhibit
