#include "exhibit/program_order.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "exhibit/file_language.hpp"
#include "layout/page_format.hpp"

namespace velloran::exhibit {
namespace {

bool is_logic(const FileInfo& file) { return role_of(file) == languages::Role::program_logic; }

// The folder that holds the file, with its trailing separator.
std::string_view folder_of(const std::string& path) {
    return std::string_view(path).substr(0, path.rfind('/') + 1);
}

}  // namespace

languages::Role role_of(const FileInfo& file) { return language_of(file).role; }

std::size_t arrange_in_program_order(FileList& files, std::optional<std::size_t> entry) {
    if (files.empty()) return 0;
    auto rest = files.begin();
    if (entry) {
        const auto at = files.begin() + static_cast<std::ptrdiff_t>(*entry);
        std::rotate(files.begin(), at, at + 1);
        ++rest;
    }
    const auto logic_end = std::stable_partition(rest, files.end(), is_logic);
    if (entry) {
        const std::string folder(folder_of(files.front().file_path()));
        std::stable_partition(rest, logic_end, [&folder](const FileInfo& file) {
            return file.file_path().starts_with(folder);
        });
    }
    return static_cast<std::size_t>(logic_end - files.begin());
}

// With enough logic for both halves, the last half is the logic's last whole files that fill
// it; with less, the logic is shared between the two ends as evenly as whole files allow.
std::size_t logic_split(const std::vector<std::uint64_t>& logic_ends) {
    if (logic_ends.size() < 2) return logic_ends.size();
    const std::uint64_t all = logic_ends.back();
    const auto after = [&](std::size_t split) { return all - logic_ends[split - 1]; };
    std::size_t split = logic_ends.size();
    if (all >= 2 * layout::lines_per_half) {
        while (split > 1 && after(split) < layout::lines_per_half) --split;
        return split;
    }
    const auto off_even = [&](std::size_t at) {
        const std::uint64_t twice = 2 * after(at);
        return twice > all ? twice - all : all - twice;
    };
    for (std::size_t at = logic_ends.size() - 1; at >= 1; --at) {
        if (off_even(at) < off_even(split)) split = at;
    }
    return split;
}

}  // namespace velloran::exhibit
