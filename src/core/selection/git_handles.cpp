#include "selection/git_handles.hpp"

#include <git2.h>
#include <git2/sys/repository.h>

#include <stdexcept>
#include <string>

namespace velloran::selection {
namespace {

std::string last_git_error() {
    const git_error* error = git_error_last();
    return error != nullptr && error->message != nullptr ? error->message : "unknown error";
}

struct LibraryKeptSetUp {
    LibraryKeptSetUp() { git_libgit2_init(); }
    LibraryKeptSetUp(const LibraryKeptSetUp&) = delete;
    LibraryKeptSetUp& operator=(const LibraryKeptSetUp&) = delete;
    ~LibraryKeptSetUp() { git_libgit2_shutdown(); }
};

}  // namespace

GitLibraryUse::GitLibraryUse() {
    static const LibraryKeptSetUp kept_set_up;
    git_libgit2_init();
}

GitLibraryUse::GitLibraryUse(const GitLibraryUse&) { git_libgit2_init(); }

GitLibraryUse::~GitLibraryUse() { git_libgit2_shutdown(); }

void GitRepositoryFree::operator()(git_repository* repository) const noexcept {
    git_repository_free(repository);
}

GitRepository in_memory_repository() {
    git_repository* raw = nullptr;
    if (git_repository_new(&raw) != 0) {
        throw std::runtime_error("cannot set up git's ignore rules: " + last_git_error());
    }
    GitRepository repository(raw);
    git_config* config = nullptr;
    if (git_config_new(&config) != 0) {
        throw std::runtime_error("cannot set up git's ignore rules: " + last_git_error());
    }
    git_repository_set_config(repository.get(), config);
    git_config_free(config);  // the repository holds its own reference
    return repository;
}

}  // namespace velloran::selection
