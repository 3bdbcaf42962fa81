/*
 * Joins PowerShell scripts, modules (.psm1) and module data files (.psd1) under one processor
 * without line filters.
 */
#pragma once

#include <array>
#include <string_view>

#include "processors/file_processor_base.hpp"

namespace velloran {

// PowerShell.
class PowerShellProcessor final : public FileProcessorBase {
public:
    static constexpr std::array<std::string_view, 3> extensions{".ps1", ".psm1", ".psd1"};

    PowerShellProcessor();
};

}  // namespace velloran
