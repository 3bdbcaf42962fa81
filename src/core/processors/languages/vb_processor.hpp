/*
 * Spans Visual Basic .NET, VBScript, Razor pages (.vbhtml) and the classic module, class and form
 * files (.bas, .cls, .frm).
 */
#pragma once

#include <array>
#include <string_view>

#include "processors/file_processor_base.hpp"

namespace velloran {

// Visual Basic.
class VbProcessor final : public FileProcessorBase {
public:
    static constexpr std::array<std::string_view, 6> extensions{".vb", ".vbs", ".vbhtml", ".bas", ".cls", ".frm"};

    VbProcessor();
};

}  // namespace velloran
