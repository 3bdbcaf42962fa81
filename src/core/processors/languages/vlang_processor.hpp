/*
 * Shares the .v suffix with VerilogProcessor, so that suffix alone does not tell the two apart.
 */
#pragma once

#include <array>
#include <string_view>

#include "processors/file_processor_base.hpp"

namespace velloran {

// V.
class VlangProcessor final : public FileProcessorBase {
public:
    static constexpr std::array<std::string_view, 4> extensions{".v", ".vv", ".vsh", ".vp"};

    VlangProcessor();
};

}  // namespace velloran
