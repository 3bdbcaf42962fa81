/*
 * Collects the VHDL suffixes, long and short, in one list for a processor without line filters.
 */
#pragma once

#include <array>
#include <string_view>

#include "processors/file_processor_base.hpp"

namespace velloran {

// VHDL.
class VhdlProcessor final : public FileProcessorBase {
public:
    static constexpr std::array<std::string_view, 4> extensions{".vhd", ".vhdl", ".vht", ".vth"};

    VhdlProcessor();
};

}  // namespace velloran
