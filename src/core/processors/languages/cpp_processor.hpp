/*
 * Covers .hpp and .cpp only; .h is in the list of CProcessor, which adds no filters.
 */
#pragma once

#include <array>
#include <string_view>

#include "processors/file_processor_base.hpp"

namespace velloran {

// C++.
class CppProcessor final : public FileProcessorBase {
public:
    static constexpr std::array<std::string_view, 2> extensions{".hpp", ".cpp"};

    CppProcessor();
};

}  // namespace velloran
