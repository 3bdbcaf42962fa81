/*
 * Finds a registry key's display name with one table lookup.
 */
#include "languages/language_names.hpp"

#include "languages/language_table.hpp"

namespace velloran::exhibit {

std::string_view language_name(std::string_view registry_key) noexcept {
    const languages::Language* language = languages::language_of_key(registry_key);
    // The fallback still views the caller's characters, which must outlive it.
    return language == nullptr ? registry_key : language->name;
}

}  // namespace velloran::exhibit
