#include "exhibit/exhibit_order.hpp"

#include <algorithm>
#include <array>
#include <limits>

namespace velloran::exhibit {
namespace {

// Takes the first component off `path`; true when it was a folder (more follows).
bool take_component(std::string_view& path, std::string_view& component) {
    const std::size_t slash = path.find('/');
    component = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    return slash != std::string_view::npos;
}

bool comes_before(std::string_view a, std::string_view b) {
    while (true) {
        std::string_view a_name;
        std::string_view b_name;
        const bool a_is_folder = take_component(a, a_name);
        const bool b_is_folder = take_component(b, b_name);
        if (a_is_folder != b_is_folder) return b_is_folder;  // files before subfolders
        if (a_name != b_name) return a_name < b_name;        // byte order of the names
        if (!a_is_folder) return false;                      // the same file
    }
}

std::size_t depth(std::string_view path) {
    return static_cast<std::size_t>(std::ranges::count(path, '/'));
}

}  // namespace

std::string_view below_root(std::string_view path, std::string_view source_root) {
    path.remove_prefix(std::min(source_root.size(), path.size()));
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    return path;
}

bool is_entry_name(std::string_view name, std::string_view extension) {
    static constexpr std::array<std::string_view, 4> whole_names{
        "Program.cs", "Application.java", "manage.py", "__main__.py"};
    static constexpr std::array<std::string_view, 5> stems{"main", "Main", "index", "app",
                                                           "App"};
    if (std::ranges::find(whole_names, name) != whole_names.end()) return true;
    if (extension.empty() || name.size() <= extension.size()) return false;
    const std::string_view stem = name.substr(0, name.size() - extension.size());
    return std::ranges::find(stems, stem) != stems.end();
}

void sort_in_exhibit_order(FileList& files, std::string_view source_root) {
    std::ranges::stable_sort(files, [source_root](const FileInfo& a, const FileInfo& b) {
        return comes_before(below_root(a.file_path(), source_root),
                            below_root(b.file_path(), source_root));
    });
}

std::optional<std::size_t> find_entry_file(const FileList& files,
                                           std::string_view source_root) {
    std::optional<std::size_t> entry;
    std::size_t entry_depth = std::numeric_limits<std::size_t>::max();
    for (std::size_t i = 0; i < files.size(); ++i) {
        const FileInfo& file = files[i];
        if (!is_entry_name(file.file_name(), file.file_extension())) continue;
        const std::size_t file_depth = depth(below_root(file.file_path(), source_root));
        if (file_depth < entry_depth) {
            entry = i;
            entry_depth = file_depth;
        }
    }
    return entry;
}

}  // namespace velloran::exhibit
