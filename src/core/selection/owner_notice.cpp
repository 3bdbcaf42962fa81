#include "selection/owner_notice.hpp"

#include <algorithm>
#include <string_view>

#include "text/ascii_case.hpp"
#include "text/trimmed.hpp"

namespace velloran::selection {
namespace {

using text::trimmed;

bool is_copyright_line(std::string_view line) {
    return text::find_ignoring_case(line, "copyright") != std::string_view::npos ||
           line.find("©") != std::string_view::npos ||
           text::find_ignoring_case(line, "(c)") != std::string_view::npos;
}


}  // namespace

bool notice_claims_for_another(const std::vector<std::string>& notice,
                               const std::vector<std::string>& owners) {
    const bool any_owner = std::ranges::any_of(
        owners, [](const std::string& owner) { return !trimmed(owner).empty(); });
    if (!any_owner) return false;
    const auto names_an_owner = [&](const std::string& line) {
        return std::ranges::any_of(owners, [&](const std::string& owner) {
            const std::string_view name = trimmed(owner);
            return !name.empty() && text::find_ignoring_case(line, name) != std::string_view::npos;
        });
    };
    if (std::ranges::any_of(notice, names_an_owner)) return false;
    return notice_claims_copyright(notice);
}

bool notice_claims_copyright(const std::vector<std::string>& notice) {
    return std::ranges::any_of(notice, [](const std::string& line) { return is_copyright_line(line); });
}

}  // namespace velloran::selection
