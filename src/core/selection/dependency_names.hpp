#pragma once

#include <string_view>

namespace velloran::selection {

// Folders that hold other people's code or what a build made from it, known by their exact
// name at any depth: node_modules, vendor, build, target, .venv and the like.
bool is_dependency_folder(std::string_view folder_name);

// Where a version control system keeps its history: .git, .svn, .hg. Never anyone's source.
bool is_version_control_folder(std::string_view folder_name);

// The files in which package managers pin their dependencies: package-lock.json,
// Cargo.lock, go.sum and the like, by exact name.
bool is_lock_file(std::string_view file_name);

}  // namespace velloran::selection
