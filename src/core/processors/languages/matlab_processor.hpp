/*
 * Takes both plain .m scripts and .mlx live scripts, with no filter added for either.
 */
#pragma once

#include <array>
#include <string_view>

#include "processors/file_processor_base.hpp"

namespace velloran {

// MATLAB.
class MatlabProcessor final : public FileProcessorBase {
public:
    static constexpr std::array<std::string_view, 2> extensions{".m", ".mlx"};

    MatlabProcessor();
};

}  // namespace velloran
