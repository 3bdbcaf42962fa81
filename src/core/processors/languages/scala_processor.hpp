/*
 * Covers Scala sources, .sc scripts and .sbt build definitions, all kept whole by the same
 * processor.
 */
#pragma once

#include <array>
#include <string_view>

#include "processors/file_processor_base.hpp"

namespace velloran {

// Scala.
class ScalaProcessor final : public FileProcessorBase {
public:
    static constexpr std::array<std::string_view, 3> extensions{".scala", ".sc", ".sbt"};

    ScalaProcessor();
};

}  // namespace velloran
