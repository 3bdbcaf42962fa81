#include "selection/ignore_rules.hpp"

#include <string_view>

#include "platform/regular_file.hpp"
#include "platform/system_calls.hpp"
#include "platform/unique_fd.hpp"
#include "text/text_parts.hpp"

namespace velloran::selection {
namespace {

constexpr std::string_view utf8_byte_order_mark = "\xEF\xBB\xBF";

// The line without its trailing spaces, unless the last of them is quoted ("a\ ").
std::string_view without_trailing_spaces(std::string_view line) {
    std::size_t end = line.size();
    std::size_t kept = 0;  // where the run of spaces that ends the line starts
    for (std::size_t at = 0; at < end; ++at) {
        if (line[at] == ' ') continue;
        if (line[at] == '\\') {
            if (++at == end) return line;
        }
        kept = at + 1;
    }
    return line.substr(0, kept);
}

}  // namespace

IgnoreRules::IgnoreRules(std::string_view text) {
    if (text.starts_with(utf8_byte_order_mark)) text.remove_prefix(utf8_byte_order_mark.size());
    text::for_each_part(text, '\n', [this](std::string_view line) { add_line(line); });
}

IgnoreRules IgnoreRules::read(const std::string& path, bool follow_link) {
    const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (follow_link ? 0 : O_NOFOLLOW);
    const UniqueFd fd(sys::open(path.c_str(), flags));
    if (!fd.is_open()) return {};
    sys::Status status{};
    if (sys::fstat(fd.get(), &status) != 0 || fault_unless_regular(status)) return {};
    // Sized by the file, one byte past it so that the end shows on the first read: a walk
    // may read thousands of these small files.
    std::string text(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t done = 0;
    for (;;) {
        if (done == text.size()) text.resize(2 * text.size());
        const ssize_t count = read_retrying(fd.get(), text.data() + done, text.size() - done);
        if (count < 0) return {};
        if (count == 0) break;
        done += static_cast<std::size_t>(count);
    }
    text.resize(done);
    return IgnoreRules(text);
}

void IgnoreRules::add_line(std::string_view line) {
    if (line.empty() || line.starts_with('#')) return;
    if (line.ends_with('\r')) line.remove_suffix(1);
    std::string_view pattern = without_trailing_spaces(line);
    const bool negated = pattern.starts_with('!');
    if (negated) pattern.remove_prefix(1);
    const bool folders_only = pattern.ends_with('/');
    if (folders_only) pattern.remove_suffix(1);
    const bool on_name = pattern.find('/') == std::string_view::npos;
    if (!on_name && pattern.starts_with('/')) pattern.remove_prefix(1);
    // An empty pattern ("/", "!", a line of spaces) matches no name.
    if (pattern.empty()) return;
    using Scope = IgnoreGlob::Scope;
    rules_.push_back({IgnoreGlob(pattern, on_name ? Scope::name : Scope::path), negated,
                      folders_only, on_name});
}

IgnoreVerdict IgnoreRules::verdict(std::string_view path, bool is_folder, bool ignore_case) const {
    const std::string_view name = path.substr(path.rfind('/') + 1);
    // The last rule that matches decides.
    for (auto at = rules_.rbegin(); at != rules_.rend(); ++at) {
        const Rule& rule = *at;
        if (rule.folders_only && !is_folder) continue;
        if (rule.glob.matches(rule.on_name ? name : path, ignore_case)) {
            return rule.negated ? IgnoreVerdict::included : IgnoreVerdict::ignored;
        }
    }
    return IgnoreVerdict::unmatched;
}

}  // namespace velloran::selection
