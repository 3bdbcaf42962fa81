/*
 * Declares the Go processor, whose one-entry suffix list is fixed at compile time.
 */
#pragma once

#include <array>
#include <string_view>

#include "processors/file_processor_base.hpp"

namespace velloran {

// Go.
class GoProcessor final : public FileProcessorBase {
public:
    static constexpr std::array<std::string_view, 1> extensions{".go"};

    GoProcessor();
};

}  // namespace velloran
