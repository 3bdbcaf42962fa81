#pragma once

#include <cstddef>

namespace velloran::layout {

// Printed columns on a page: what the template's text width holds in its monospaced font.
inline constexpr int page_width = 85;
// Printed lines on a page, in the document, the PDF and the preview alike.
inline constexpr std::size_t lines_per_page = 50;
// The exhibit shows a long program's first and last pages, this many of each.
inline constexpr std::size_t pages_per_half = 30;
inline constexpr std::size_t lines_per_half = lines_per_page * pages_per_half;

// How many pages `lines` printed lines fill, the last one maybe in part.
constexpr std::size_t pages_of(std::size_t lines) noexcept {
    return (lines + lines_per_page - 1) / lines_per_page;
}

}  // namespace velloran::layout
