/*
 * Ties the Ada body and spec suffixes to a processor that adds no line filters.
 */
#pragma once

#include <array>
#include <string_view>

#include "processors/file_processor_base.hpp"

namespace velloran {

// Ada.
class AdaProcessor final : public FileProcessorBase {
public:
    static constexpr std::array<std::string_view, 2> extensions{".adb", ".ads"};

    AdaProcessor();
};

}  // namespace velloran
