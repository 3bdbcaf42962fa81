/*
 * Turns numbers into a short text in two steps. The first sorts them and joins neighbours into
 * runs, the second writes the runs up to a limit. No state is kept between calls.
 */
#include "text/number_ranges.hpp"

#include <algorithm>
#include <utility>

namespace velloran::text {
namespace {

std::string range_text(const NumberRange& range) {
    std::string text = std::to_string(range.first);
    if (range.last != range.first) {
        text += '-';
        text += std::to_string(range.last);
    }
    return text;
}

}  // namespace

std::vector<NumberRange> consecutive_ranges(std::vector<std::uint64_t> numbers) {
    std::ranges::sort(numbers);
    // Needs the sort, as unique drops adjacent repeats only. A repeat left in would split a run.
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    std::vector<NumberRange> ranges;
    for (std::size_t first = 0; first < numbers.size();) {
        std::size_t last = first;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1) ++last;
        ranges.push_back({numbers[first], numbers[last]});
        first = last + 1;
    }
    return ranges;
}

std::string ranges_text(const std::vector<NumberRange>& ranges, std::size_t most_ranges) {
    std::string text;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        if (i > 0) text += ", ";
        // The separator is already written: 3-5 and 9 with a limit of 1 give "3-5, …".
        if (i == most_ranges) return text + "…";
        text += range_text(ranges[i]);
    }
    return text;
}

std::string number_ranges(std::vector<std::uint64_t> numbers, std::size_t most_ranges) {
    return ranges_text(consecutive_ranges(std::move(numbers)), most_ranges);
}

}  // namespace velloran::text
