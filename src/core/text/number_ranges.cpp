#include "text/number_ranges.hpp"

#include <algorithm>

namespace velloran::text {
namespace {

std::string range_text(std::uint64_t first, std::uint64_t last) {
    std::string text = std::to_string(first);
    if (last != first) {
        text += '-';
        text += std::to_string(last);
    }
    return text;
}

}  // namespace

std::string number_ranges(std::vector<std::uint64_t> numbers, std::size_t most_ranges) {
    std::ranges::sort(numbers);
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    std::string text;
    std::size_t ranges = 0;
    for (std::size_t first = 0; first < numbers.size();) {
        std::size_t last = first;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1) ++last;
        if (ranges > 0) text += ", ";
        if (ranges == most_ranges) return text + "…";
        text += range_text(numbers[first], numbers[last]);
        ++ranges;
        first = last + 1;
    }
    return text;
}

}  // namespace velloran::text
