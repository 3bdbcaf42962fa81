/*
 * Decides whether a file is of a known but unread source kind and words the closing report about
 * such files. unclaimed_source_key turns a name and extension into a key, or nothing; the keys
 * counted in UnclaimedSources are what summary ranks and totals. Both tables are matched exactly,
 * case included.
 */
#include "discovery/unclaimed_sources.hpp"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace velloran {
namespace {

constexpr std::array<std::string_view, 8> whole_names{
    "CMakeLists.txt", "meson.build", "Rakefile", "Gemfile",
    "Jenkinsfile",    "Vagrantfile", "BUILD",    "WORKSPACE"};

// Each entry carries its leading dot, so the caller's extension must too. The size must equal the
// number of entries: a surplus slot would be an empty view and would match files without an
// extension.
constexpr std::array<std::string_view, 44> extensions{
    ".cc",   ".cxx",  ".c++",  ".hh",   ".hxx",  ".h++",   ".ipp",    ".inl",  ".mm",
    ".cu",   ".cuh",  ".ino",  ".scss", ".styl", ".kts",   ".jsp",    ".asp",  ".aspx",
    ".cshtml", ".razor", ".bat", ".cmd", ".psql", ".cmake", ".wxml", ".wxss", ".pm",
    ".erl",  ".hrl",  ".clj",  ".cljs", ".lisp", ".el",    ".scm",    ".rkt",  ".nim",
    ".zig",  ".asm",  ".s",    ".coffee", ".elm", ".hx",   ".vala",   ".gd"};

}  // namespace

std::optional<std::string_view> unclaimed_source_key(std::string_view name,
                                                     std::string_view extension) noexcept {
    // The whole name goes first, so CMakeLists.txt gets its own key whatever its extension. The
    // result views the table's literal, not the argument, and so outlives the caller's strings.
    if (const auto found = std::ranges::find(whole_names, name); found != whole_names.end()) {
        return *found;
    }
    if (const auto found = std::ranges::find(extensions, extension); found != extensions.end()) {
        return *found;
    }
    return std::nullopt;
}

std::string UnclaimedSources::summary() const {
    if (counts_.empty()) return {};
    // The views point into the map's keys, so the sort moves no strings.
    std::vector<std::pair<std::string_view, std::uint64_t>> kinds(counts_.begin(), counts_.end());
    // Most files first; among equals, the key's order.
    std::ranges::stable_sort(kinds, [](const auto& a, const auto& b) { return a.second > b.second; });
    const std::uint64_t files = std::accumulate(
        kinds.begin(), kinds.end(), std::uint64_t{0},
        [](std::uint64_t sum, const auto& kind) { return sum + kind.second; });
    std::string line = std::to_string(files) + (files == 1 ? " file looks" : " files look") +
                       " like source code that no language here reads (";
    // With .bat: 2, .cc: 5, .scss: 5 and .zig: 1 the total is 13, the list reads ".cc: 5, .scss:
    // 5, .bat: 2" and ", ..." stands for .zig.
    const std::size_t shown = std::min<std::size_t>(3, kinds.size());
    for (std::size_t i = 0; i < shown; ++i) {
        if (i > 0) line += ", ";
        line += std::string(kinds[i].first) + ": " + std::to_string(kinds[i].second);
    }
    if (kinds.size() > shown) line += ", ...";
    line += "); they are left out";
    return line;
}

}  // namespace velloran
