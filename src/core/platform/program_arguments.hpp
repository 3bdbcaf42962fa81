#pragma once

#include <string>
#include <vector>

namespace velloran {

// The program's arguments in UTF-8. POSIX systems hand them over as they were typed; on
// Windows the program's `argv` is in the system's narrow code page, which cannot hold a
// Chinese path, so they are read from the wide command line instead.
std::vector<std::string> program_arguments(int argc, char** argv);

// Sets the console up for the UTF-8 the program prints (on Windows, its code page); nothing
// to do where consoles take UTF-8 already.
void use_utf8_console() noexcept;

}  // namespace velloran
