/*
 * Covers literate sources (.lhs), hsc2hs input (.hsc) and GHC boot files (.hs-boot) besides plain
 * Haskell modules.
 */
#pragma once

#include <array>
#include <string_view>

#include "processors/file_processor_base.hpp"

namespace velloran {

// Haskell.
class HaskellProcessor final : public FileProcessorBase {
public:
    static constexpr std::array<std::string_view, 4> extensions{".hs", ".lhs", ".hsc", ".hs-boot"};

    HaskellProcessor();
};

}  // namespace velloran
