#pragma once

#include "exhibit/code_text.hpp"

namespace velloran::exhibit {

// Whether the code defines the function a language starts its programs from, or, in
// Python, tests that the module runs as the program. Each is told from a call or a mention
// by what stands around the name; what each takes is listed with `shows_program_entry`.

bool defines_java_main(const CodeText& code);
bool defines_kotlin_main(const CodeText& code);
bool checks_python_main(const CodeText& code);
bool defines_go_main(const CodeText& code);
bool defines_c_main(const CodeText& code);
bool defines_csharp_main(const CodeText& code);
bool defines_dart_main(const CodeText& code);
bool defines_rust_main(const CodeText& code);

}  // namespace velloran::exhibit
