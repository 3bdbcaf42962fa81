/*
 * Spans fixed-form suffixes and those named after later standards; a new one also needs the array
 * size of 7 raised.
 */
#pragma once

#include <array>
#include <string_view>

#include "processors/file_processor_base.hpp"

namespace velloran {

// Fortran.
class FortranProcessor final : public FileProcessorBase {
public:
    static constexpr std::array<std::string_view, 7> extensions{".f", ".for", ".f90", ".f95", ".f03", ".f08", ".f18"};

    FortranProcessor();
};

}  // namespace velloran
