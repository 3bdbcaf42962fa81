/*
 * Mixes whole file names with suffixes in one list, since a makefile often has no extension; the
 * names are case-sensitive text.
 */
#pragma once

#include <array>
#include <string_view>

#include "processors/file_processor_base.hpp"

namespace velloran {

// Makefile.
class MakefileProcessor final : public FileProcessorBase {
public:
    static constexpr std::array<std::string_view, 6> extensions{"GNUmakefile", "makefile", "Makefile", ".mk", ".make", ".makefile"};

    MakefileProcessor();
};

}  // namespace velloran
