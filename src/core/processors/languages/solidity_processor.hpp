/*
 * Ties .sol contracts to a processor that only passes its suffix list to the base constructor.
 */
#pragma once

#include <array>
#include <string_view>

#include "processors/file_processor_base.hpp"

namespace velloran {

// Solidity.
class SolidityProcessor final : public FileProcessorBase {
public:
    static constexpr std::array<std::string_view, 1> extensions{".sol"};

    SolidityProcessor();
};

}  // namespace velloran
