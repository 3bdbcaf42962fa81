#pragma once

// The language table's parts, one file each, by role; language_table.cpp joins them.

#include <span>

#include "languages/language_table.hpp"

namespace velloran::languages {

std::span<const Language> program_logic_languages() noexcept;
std::span<const Language> markup_languages() noexcept;
std::span<const Language> style_languages() noexcept;
std::span<const Language> build_config_languages() noexcept;
std::span<const Language> data_languages() noexcept;

}  // namespace velloran::languages
