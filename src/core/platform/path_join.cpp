#include "platform/path_join.hpp"

namespace velloran {

std::string path_join(std::string_view base, std::string_view name) {
    if (name.starts_with('/')) return std::string(name);
    std::string joined;
    joined.reserve(base.size() + 1 + name.size());
    joined.append(base);
    if (!base.empty() && !base.ends_with('/')) joined.push_back('/');
    joined.append(name);
    return joined;
}

}  // namespace velloran
