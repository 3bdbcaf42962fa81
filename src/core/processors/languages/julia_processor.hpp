/*
 * Maps the one Julia suffix; the constructor gives the list to the base and adds nothing.
 */
#pragma once

#include <array>
#include <string_view>

#include "processors/file_processor_base.hpp"

namespace velloran {

// Julia.
class JuliaProcessor final : public FileProcessorBase {
public:
    static constexpr std::array<std::string_view, 1> extensions{".jl"};

    JuliaProcessor();
};

}  // namespace velloran
