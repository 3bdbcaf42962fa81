/*
 * Covers Verilog and SystemVerilog with their header files; the .v suffix is also listed by
 * VlangProcessor.
 */
#pragma once

#include <array>
#include <string_view>

#include "processors/file_processor_base.hpp"

namespace velloran {

// Verilog.
class VerilogProcessor final : public FileProcessorBase {
public:
    static constexpr std::array<std::string_view, 4> extensions{".v", ".sv", ".vh", ".svh"};

    VerilogProcessor();
};

}  // namespace velloran
