/*
 * Lists the R suffix in lower case only; the constructor passes it on unchanged.
 */
#pragma once

#include <array>
#include <string_view>

#include "processors/file_processor_base.hpp"

namespace velloran {

// R.
class RProcessor final : public FileProcessorBase {
public:
    static constexpr std::array<std::string_view, 1> extensions{".r"};

    RProcessor();
};

}  // namespace velloran
