/*
 * Claims .h along with .c, so headers with that suffix count as C, not C++.
 */
#pragma once

#include <array>
#include <string_view>

#include "processors/file_processor_base.hpp"

namespace velloran {

// C.
class CProcessor final : public FileProcessorBase {
public:
    static constexpr std::array<std::string_view, 2> extensions{".h", ".c"};

    CProcessor();
};

}  // namespace velloran
