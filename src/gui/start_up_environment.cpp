#include "start_up_environment.hpp"

#include <QByteArray>
#include <QtGlobal>

#include <array>
#include <utility>

namespace velloran::gui {

void set_start_up_environment() {
    // Nothing in this program reads them; they are for the toolkit and the graphics stack
    // beneath it, and are written on every platform alike.
    constexpr std::array<std::pair<const char*, const char*>, 4> variables{{
        {"TK_NO_MACOS_VERSION_CHECK", "1"},
        {"TK_TEST_METAL", "0"},
        {"DYLD_VERSIONED_FRAMEWORK_PATH", "/usr/lib"},
        {"SOFTWARE_RENDER", "1"},
    }};
    for (const auto& [name, value] : variables) qputenv(name, QByteArray(value));
}

}  // namespace velloran::gui
