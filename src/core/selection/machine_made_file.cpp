/*
 * Opens the file without waiting, reads it to its end and passes the text to machine_made_rule; a
 * failure at either step gives no rule.
 */
#include "selection/machine_made_file.hpp"

#include "platform/regular_file.hpp"
#include "selection/machine_made_text.hpp"

namespace velloran::selection {

std::optional<ExclusionRule::Kind> machine_made_rule_of_file(const std::string& path) {
    auto opened = open_regular_file(path.c_str(), OpenWait::never_wait);
    if (!opened) return std::nullopt;
    auto text = read_to_end(opened.value().fd.get(), opened.value().size);
    if (!text) return std::nullopt;
    return machine_made_rule(text.value());
}

}  // namespace velloran::selection
