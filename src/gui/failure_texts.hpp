#pragma once

#include <QString>

#include <exception>

#include "run_failure.hpp"

// The Chinese texts of the window's failure box: every kind of the core's failures worded
// in Chinese with the path or value it names; any other failure in a Chinese sentence with
// its own English message after it.
namespace velloran::gui {

QString failure_text(const RunFailure& failure);
// The same for a failure as the run threw it.
QString failure_text(const std::exception& failure);

}  // namespace velloran::gui
