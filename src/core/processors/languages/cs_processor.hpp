/*
 * Holds the single C# suffix; the array size must grow with any suffix added here.
 */
#pragma once

#include <array>
#include <string_view>

#include "processors/file_processor_base.hpp"

namespace velloran {

// C#.
class CsProcessor final : public FileProcessorBase {
public:
    static constexpr std::array<std::string_view, 1> extensions{".cs"};

    CsProcessor();
};

}  // namespace velloran
