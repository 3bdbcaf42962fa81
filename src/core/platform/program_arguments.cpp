#include "platform/program_arguments.hpp"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>

#include "platform/windows/wide_text.hpp"
#endif

namespace velloran {

#ifdef _WIN32

std::vector<std::string> program_arguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr) return {argv, argv + argc};
    std::vector<std::string> arguments;
    arguments.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) arguments.push_back(windows::utf8_of(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

void use_utf8_console() noexcept {
    ::SetConsoleOutputCP(CP_UTF8);
    ::SetConsoleCP(CP_UTF8);
}

#else

std::vector<std::string> program_arguments(int argc, char** argv) { return {argv, argv + argc}; }

void use_utf8_console() noexcept {}

#endif

}  // namespace velloran
