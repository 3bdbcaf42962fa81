#pragma once

#include <string_view>

namespace velloran::exhibit {

// The name of the language that a registry key selects ("Java" for ".java", "Makefile" for
// "GNUmakefile"), for the program-size report, as the language table gives it; a key the
// table does not list names itself. A key that two processors list names the language of
// the one that owns it in the registry: ".m" is Objective-C, ".v" is V.
std::string_view language_name(std::string_view registry_key) noexcept;

}  // namespace velloran::exhibit
