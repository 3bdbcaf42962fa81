/*
 * Sends std::cout into a string buffer, and back again on destruction.
 */
#include "console_capture.hpp"

namespace velloran::testing {

ConsoleCapture::ConsoleCapture() : original_(std::cout.rdbuf(captured_.rdbuf())) {}

ConsoleCapture::~ConsoleCapture() { std::cout.rdbuf(original_); }

}  // namespace velloran::testing
