/*
 * Connects the .toml suffix with a processor that adds no filters of its own.
 */
#pragma once

#include <array>
#include <string_view>

#include "processors/file_processor_base.hpp"

namespace velloran {

// TOML.
class TomlProcessor final : public FileProcessorBase {
public:
    static constexpr std::array<std::string_view, 1> extensions{".toml"};

    TomlProcessor();
};

}  // namespace velloran
