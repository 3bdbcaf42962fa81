/*
 * Groups Delphi project, package and unit suffixes with .inc, a suffix that other languages use
 * for include files too.
 */
#pragma once

#include <array>
#include <string_view>

#include "processors/file_processor_base.hpp"

namespace velloran {

// Delphi (Object Pascal).
class DelphiProcessor final : public FileProcessorBase {
public:
    static constexpr std::array<std::string_view, 4> extensions{".dpr", ".dpk", ".pas", ".inc"};

    DelphiProcessor();
};

}  // namespace velloran
