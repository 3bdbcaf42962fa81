/*
 * Puts F# implementation, signature and script files under one processor that adds no line
 * filters.
 */
#pragma once

#include <array>
#include <string_view>

#include "processors/file_processor_base.hpp"

namespace velloran {

// F#.
class FsharpProcessor final : public FileProcessorBase {
public:
    static constexpr std::array<std::string_view, 3> extensions{".fs", ".fsi", ".fsx"};

    FsharpProcessor();
};

}  // namespace velloran
