/*
 * Takes .mjs and .cjs, which are JavaScript modules, as well as Svelte and Astro components,
 * alongside TypeScript proper.
 */
#pragma once

#include <array>
#include <string_view>

#include "processors/file_processor_base.hpp"

namespace velloran {

// TypeScript.
class TsProcessor final : public FileProcessorBase {
public:
    static constexpr std::array<std::string_view, 6> extensions{".ts", ".tsx", ".mjs", ".cjs", ".svelte", ".astro"};

    TsProcessor();
};

}  // namespace velloran
