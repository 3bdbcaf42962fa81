#pragma once

#include <memory>

struct git_repository;

namespace velloran::selection {

// libgit2 counts its users: the library stays set up while one of these lives. A copy is
// one more use, so that the objects holding one can be copied and moved. Setting libgit2 up
// costs some 10 ms (it loads the system's certificates), as much as a walk's ignore rules
// over 50 000 files: the first use keeps it set up until the program ends, so that the next
// runs only count.
class GitLibraryUse {
public:
    GitLibraryUse();
    GitLibraryUse(const GitLibraryUse&);
    GitLibraryUse& operator=(const GitLibraryUse&) = default;
    ~GitLibraryUse();
};

struct GitRepositoryFree {
    void operator()(git_repository* repository) const noexcept;
};
using GitRepository = std::unique_ptr<git_repository, GitRepositoryFree>;

// A repository held only in memory: no folder of its own, no index, no configuration
// (so no one's global excludes), no work tree until one is given. Throws when libgit2
// cannot make one.
GitRepository in_memory_repository();

}  // namespace velloran::selection
