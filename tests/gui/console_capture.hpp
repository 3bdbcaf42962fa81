#pragma once

#include <iostream>
#include <sstream>
#include <string>

namespace velloran::testing {

// Everything written to std::cout while the object lives, kept instead of printed.
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::string text() const { return captured_.str(); }

private:
    std::ostringstream captured_;
    std::streambuf* original_;
};

}  // namespace velloran::testing
