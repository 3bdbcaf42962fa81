/*
 * Includes .gradle beside .groovy, so Gradle build scripts written in Groovy are handled as Groovy
 * source.
 */
#pragma once

#include <array>
#include <string_view>

#include "processors/file_processor_base.hpp"

namespace velloran {

// Groovy.
class GroovyProcessor final : public FileProcessorBase {
public:
    static constexpr std::array<std::string_view, 2> extensions{".groovy", ".gradle"};

    GroovyProcessor();
};

}  // namespace velloran
