#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace velloran::exhibit {

// The program's size in kept lines, in all and per language, for the application form.
class ProgramSize {
public:
    void add(std::string_view language, std::uint64_t lines);
    std::uint64_t lines() const noexcept { return lines_; }
    // Languages by name, each with its kept lines.
    const std::map<std::string, std::uint64_t, std::less<>>& per_language() const noexcept {
        return per_language_;
    }

private:
    std::uint64_t lines_ = 0;
    std::map<std::string, std::uint64_t, std::less<>> per_language_;
};

}  // namespace velloran::exhibit
