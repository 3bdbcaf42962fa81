#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "file_info.hpp"

namespace velloran::exhibit {

// What gave the entry away.
enum class EntryEvidence { launcher_activity, content, name };

struct ProgramEntry {
    std::size_t index = 0;
    EntryEvidence evidence = EntryEvidence::name;
};

// How the report says an entry was recognised.
std::string_view entry_reason(EntryEvidence evidence) noexcept;

// The program's entry file among `files` (in exhibit path order), a file of program logic
// only: the Android launcher activity its manifest names; else a file whose text shows an
// entry (a main function, the application's annotation or delegate, the code that creates a
// front end's app), among those with an entry's name first, then among the 2 000 nearest the
// root; else one whose name is an entry's. Files in folders of mock data,
// scripts, examples, demos or documentation are taken only when no other fits. Among equals
// the one nearest to the source root, and of those the first in order. Reads the files'
// openings; one that cannot be read is passed over.
std::optional<ProgramEntry> find_program_entry(const FileList& files,
                                               std::string_view source_root);

}  // namespace velloran::exhibit
