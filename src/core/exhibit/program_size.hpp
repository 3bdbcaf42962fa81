#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace velloran::exhibit {

// A file's or a program's lines, counted three ways.
struct LineCounts {
    std::uint64_t physical = 0;   // every line
    std::uint64_t non_blank = 0;  // less the lines of white space only
    std::uint64_t code = 0;       // less the whole-line comments too

    LineCounts& operator+=(const LineCounts& more) noexcept {
        physical += more.physical;
        non_blank += more.non_blank;
        code += more.code;
        return *this;
    }
};

// The program's size, in all and per language, for the application form.
class ProgramSize {
public:
    void add(std::string_view language, const LineCounts& lines);
    const LineCounts& lines() const noexcept { return lines_; }
    // Languages by name, each with its lines.
    const std::map<std::string, LineCounts, std::less<>>& per_language() const noexcept {
        return per_language_;
    }

private:
    LineCounts lines_;
    std::map<std::string, LineCounts, std::less<>> per_language_;
};

}  // namespace velloran::exhibit
