#pragma once

#include <QString>

#include "run_failure.hpp"

namespace velloran::gui {

// The failure box's Chinese for a configuration file that cannot be used (the kinds
// config_…), naming the file and the key, line or value at fault.
QString configuration_failure_text(const RunFailure& failure);

}  // namespace velloran::gui
