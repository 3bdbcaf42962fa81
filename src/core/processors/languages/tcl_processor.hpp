/*
 * Handles Tcl scripts, Tk scripts and Tcl modules (.tm) alike, with no line filters added.
 */
#pragma once

#include <array>
#include <string_view>

#include "processors/file_processor_base.hpp"

namespace velloran {

// Tcl.
class TclProcessor final : public FileProcessorBase {
public:
    static constexpr std::array<std::string_view, 3> extensions{".tcl", ".tk", ".tm"};

    TclProcessor();
};

}  // namespace velloran
