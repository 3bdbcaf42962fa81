#include "exhibit/selection_report.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "exhibit/exhibit.hpp"

namespace velloran::exhibit {
namespace {

// Paths shown for each rule unless every one is asked for.
constexpr std::size_t paths_shown = 3;

std::string count_of(std::size_t count, std::string_view thing) {
    return std::to_string(count) + " " + std::string(thing) + (count == 1 ? "" : "s");
}

// "3 files and 1 folder", "2 folders".
std::string files_and_folders(const std::vector<selection::ExcludedPath>& paths) {
    const auto folders = static_cast<std::size_t>(
        std::ranges::count_if(paths, [](const auto& path) { return path.is_folder; }));
    const std::size_t files = paths.size() - folders;
    if (folders == 0) return count_of(files, "file");
    if (files == 0) return count_of(folders, "folder");
    return count_of(files, "file") + " and " + count_of(folders, "folder");
}

// The first few items, then how many more there are.
template <typename Items, typename Text>
std::string listing(const Items& items, bool all, Text&& text) {
    std::string out;
    const std::size_t shown = all ? items.size() : std::min(items.size(), paths_shown);
    for (std::size_t i = 0; i < shown; ++i) out += (i == 0 ? "" : ", ") + text(items[i]);
    if (shown < items.size()) out += ", and " + std::to_string(items.size() - shown) + " more";
    return out;
}

void print_left_out(const Exhibit& exhibit, std::ostream& console) {
    const bool all = exhibit.settings().selection.list_excluded;
    const auto path_text = [&](const selection::ExcludedPath& path) {
        return exhibit.project_relative(path.path) + (path.is_folder ? "/" : "");
    };
    for (const selection::RuleTally& rule : exhibit.selection_tally().rules()) {
        console << "  " << rule.rule.name() << ": " << files_and_folders(rule.paths) << " ("
                << listing(rule.paths, all, path_text) << ")\n";
    }
    const auto& copies = exhibit.copies();
    if (copies.empty()) return;
    const auto& files = exhibit.files();
    console << "  copy of an earlier file: " << count_of(copies.size(), "file") << " ("
            << listing(copies, all,
                       [&](const DuplicateFiles::Copy& copy) {
                           return exhibit.project_relative(files[copy.file].file_path()) +
                                  " = " +
                                  exhibit.project_relative(files[copy.original].file_path());
                       })
            << ")\n";
}

void print_decoded(const Exhibit& exhibit, std::ostream& console) {
    std::vector<const FileInfo*> decoded;
    for (const FileInfo& file : exhibit.files()) {
        if (!file.source_encoding().empty()) decoded.push_back(&file);
    }
    if (decoded.empty()) return;
    console << "Decoded: " << count_of(decoded.size(), "file") << " ("
            << listing(decoded, true,
                       [&](const FileInfo* file) {
                           return exhibit.project_relative(file->file_path()) + " from " +
                                  file->source_encoding();
                       })
            << ")\n";
}

void print_warnings(const Exhibit& exhibit, std::ostream& console) {
    const auto& files = exhibit.files();
    for (const Exhibit::Notice& notice : exhibit.notices()) {
        console << "Warning: a licence or copyright notice in "
                << exhibit.project_relative(files[notice.file].file_path()) << ": \""
                << notice.first_line << "\" (someone else's code? left in)\n";
    }
    for (const Exhibit::SensitiveLine& line : exhibit.sensitive_lines()) {
        console << "Warning: " << selection::describe(line.kind) << " on page " << line.page
                << ": " << exhibit.project_relative(files[line.file].file_path()) << " line "
                << line.source_line << '\n';
    }
}

}  // namespace

void print_selection_report(const Exhibit& exhibit, std::ostream& console) {
    const auto& files = exhibit.files();
    const auto in = static_cast<std::size_t>(std::ranges::count_if(
        files, [](const FileInfo& file) { return file.has_extracted_lines(); }));
    const std::size_t left_out = exhibit.selection_tally().total() + exhibit.copies().size();
    console << "Selection: " << count_of(in, "file") << " with lines in the program";
    if (left_out == 0) {
        console << "; nothing left out\n";
    } else {
        console << "; left out:\n";
        print_left_out(exhibit, console);
    }
    print_decoded(exhibit, console);
    print_warnings(exhibit, console);
}

}  // namespace velloran::exhibit
