/*
 * Lists the COBOL source suffixes together with .cpy for copybooks; the constructor passes them to
 * the base.
 */
#pragma once

#include <array>
#include <string_view>

#include "processors/file_processor_base.hpp"

namespace velloran {

// COBOL.
class CobolProcessor final : public FileProcessorBase {
public:
    static constexpr std::array<std::string_view, 4> extensions{".cob", ".cbl", ".cobol", ".cpy"};

    CobolProcessor();
};

}  // namespace velloran
