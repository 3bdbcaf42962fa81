/*
 * Binds the .ini suffix to a processor that leaves comments and blank lines in.
 */
#pragma once

#include <array>
#include <string_view>

#include "processors/file_processor_base.hpp"

namespace velloran {

// INI.
class IniProcessor final : public FileProcessorBase {
public:
    static constexpr std::array<std::string_view, 1> extensions{".ini"};

    IniProcessor();
};

}  // namespace velloran
