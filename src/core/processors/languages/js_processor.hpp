/*
 * Counts .vue and .wpy component files as JavaScript, although they also hold markup and styles.
 */
#pragma once

#include <array>
#include <string_view>

#include "processors/file_processor_base.hpp"

namespace velloran {

// JavaScript.
class JsProcessor final : public FileProcessorBase {
public:
    static constexpr std::array<std::string_view, 4> extensions{".js", ".jsx", ".vue", ".wpy"};

    JsProcessor();
};

}  // namespace velloran
