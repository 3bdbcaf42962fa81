#include "selection/dependency_names.hpp"

#include <algorithm>
#include <array>

namespace velloran::selection {
namespace {

constexpr std::array<std::string_view, 31> dependency_folders{
    "node_modules", "miniprogram_npm", "bower_components", "jspm_packages", "vendor", "third_party", "3rdparty",
    "Pods", "Carthage", "DerivedData", ".venv", "venv", "site-packages", "__pycache__",
    ".tox", ".mypy_cache", ".pytest_cache", ".dart_tool", ".next", ".nuxt", ".yarn",
    "build", "dist", "out", "target", "bin", "obj", ".gradle", ".idea", ".vs", ".vscode"};

constexpr std::array<std::string_view, 3> version_control_folders{".git", ".svn", ".hg"};

constexpr std::array<std::string_view, 24> lock_files{
    "package-lock.json", "npm-shrinkwrap.json", "yarn.lock", "pnpm-lock.yaml", "bun.lockb",
    "deno.lock", "Cargo.lock", "poetry.lock", "Pipfile.lock", "pdm.lock", "uv.lock",
    "Gemfile.lock", "composer.lock", "go.sum", "packages.lock.json", "Podfile.lock",
    "Package.resolved", "Cartfile.resolved", "mix.lock", "pubspec.lock", "flake.lock",
    "gradle.lockfile", "conan.lock", "shard.lock"};

}  // namespace

bool is_dependency_folder(std::string_view folder_name) {
    return std::ranges::find(dependency_folders, folder_name) != dependency_folders.end();
}

bool is_version_control_folder(std::string_view folder_name) {
    return std::ranges::find(version_control_folders, folder_name) !=
           version_control_folders.end();
}

bool is_lock_file(std::string_view file_name) {
    return std::ranges::find(lock_files, file_name) != lock_files.end();
}

}  // namespace velloran::selection
