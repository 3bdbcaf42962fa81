/*
 * Serves plain CSS and the .less and .sass dialects through one shared list and filter chain.
 */
#pragma once

#include <array>
#include <string_view>

#include "processors/file_processor_base.hpp"

namespace velloran {

// CSS.
class CssProcessor final : public FileProcessorBase {
public:
    static constexpr std::array<std::string_view, 3> extensions{".css", ".less", ".sass"};

    CssProcessor();
};

}  // namespace velloran
