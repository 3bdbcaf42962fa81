/*
 * Supplies the default filter step: the line passes unchanged and undropped.
 */
#include "processors/line_filter_base.hpp"

namespace velloran {

FilterResult LineFilterBase::filter(FileInfo& /*file*/, std::string_view line) const {
    return {line, false};
}

}  // namespace velloran
