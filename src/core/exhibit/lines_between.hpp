#pragma once

#include <cstdint>

#include "layout/exhibit_lines.hpp"

namespace velloran::exhibit {

// The exhibit's lines of the program made of `logic`'s first `split` printed lines, then all of
// `rest`, then the remainder of `logic`, from the exhibit's lines of the two programs as
// SourceLineCut gives them. What the pages of the whole hold is always in the two parts'
// pages: its first half comes from the parts' first halves, its last half from their last.
layout::ExhibitLines put_between(layout::ExhibitLines logic, layout::ExhibitLines rest,
                                 std::uint64_t split);

}  // namespace velloran::exhibit
