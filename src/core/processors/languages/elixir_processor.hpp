/*
 * Pairs compiled Elixir sources (.ex) with scripts (.exs), so both are processed in the same way.
 */
#pragma once

#include <array>
#include <string_view>

#include "processors/file_processor_base.hpp"

namespace velloran {

// Elixir.
class ElixirProcessor final : public FileProcessorBase {
public:
    static constexpr std::array<std::string_view, 2> extensions{".ex", ".exs"};

    ElixirProcessor();
};

}  // namespace velloran
