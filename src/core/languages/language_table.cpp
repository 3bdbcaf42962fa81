/*
 * Joins the languages of all roles into one table and answers lookups by extension or whole file
 * name. The table is built on the first call and not changed afterwards, so the pointers and spans
 * handed out stay valid until static objects are destroyed. Lookups are binary searches over the
 * sorted keys.
 */
#include "languages/language_table.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "languages/language_parts.hpp"

namespace velloran::languages {
namespace {

using Key = std::pair<std::string_view, const Language*>;

// The parts joined, and every extension and file name with its language, sorted by key.
struct Table {
    std::vector<Language> entries;
    std::vector<Key> keys;

    Table() {
        for (const auto part : {program_logic_languages(), markup_languages(), style_languages(),
                                build_config_languages(), data_languages()}) {
            entries.insert(entries.end(), part.begin(), part.end());
        }
        // Keys point into `entries`, so this starts only after the last insert: a growing vector
        // moves its elements and would leave the pointers dangling.
        for (const Language& language : entries) {
            for (const std::string_view key : language.extensions) {
                // Unused array slots are empty and must not become keys.
                if (!key.empty()) keys.emplace_back(key, &language);
            }
            for (const std::string_view key : language.file_names) {
                if (!key.empty()) keys.emplace_back(key, &language);
            }
        }
        std::ranges::sort(keys, {}, &Key::first);
    }
};

const Table& table() {
    static const Table joined;
    return joined;
}

}  // namespace

std::string_view role_name(Role role) noexcept {
    switch (role) {
    case Role::program_logic: return "program logic";
    case Role::markup: return "markup and templates";
    case Role::styles: return "styles";
    case Role::build_config: return "build and configuration";
    case Role::data: return "data";
    }
    // Reached only by a value outside the enumerators.
    return {};
}

std::span<const Language> languages() noexcept { return table().entries; }

// A key listed twice finds one of its languages; the tests check that none is.
const Language* language_of_key(std::string_view key) noexcept {
    const std::vector<Key>& keys = table().keys;
    const auto found = std::ranges::lower_bound(keys, key, {}, &Key::first);
    // The bound is merely the first key not less than `key`, so equality must still be checked.
    return found == keys.end() || found->first != key ? nullptr : found->second;
}

}  // namespace velloran::languages
