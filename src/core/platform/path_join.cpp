#include "platform/path_join.hpp"

namespace velloran {
namespace {

bool is_separator(char c) {
#ifdef _WIN32
    return c == '/' || c == '\\';
#else
    return c == '/';
#endif
}

// A path that names its place on its own: from the root, and on Windows from a drive
// ("C:\src", "D:x") or a share ("\\server\share") as well.
bool stands_alone(std::string_view name) {
    if (!name.empty() && is_separator(name.front())) return true;
#ifdef _WIN32
    const auto drive = static_cast<unsigned char>(name.size() >= 2 ? name[0] : 0);
    return ((drive | 0x20) >= 'a' && (drive | 0x20) <= 'z') && name[1] == ':';
#else
    return false;
#endif
}

}  // namespace

std::string path_join(std::string_view base, std::string_view name) {
    if (stands_alone(name)) return std::string(name);
    std::string joined;
    joined.reserve(base.size() + 1 + name.size());
    joined.append(base);
    if (!base.empty() && !is_separator(base.back())) joined.push_back('/');
    joined.append(name);
    return joined;
}

}  // namespace velloran
