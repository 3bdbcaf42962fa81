#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velloran::text {

// A run of consecutive numbers, `first` to `last`; one number alone when they are equal.
struct NumberRange {
    std::uint64_t first = 0;
    std::uint64_t last = 0;

    friend bool operator==(const NumberRange&, const NumberRange&) = default;
};

// `numbers` as ascending runs of consecutive numbers; their order does not matter and a
// number given twice counts once.
std::vector<NumberRange> consecutive_ranges(std::vector<std::uint64_t> numbers);

// `ranges` as text, e.g. "3-5, 9, 12-14". Past `most_ranges` ranges the list ends in ", …",
// so that a report line stays short however scattered the numbers are.
std::string ranges_text(const std::vector<NumberRange>& ranges, std::size_t most_ranges);

// The text of `numbers`' consecutive ranges, as ranges_text gives it.
std::string number_ranges(std::vector<std::uint64_t> numbers, std::size_t most_ranges);

}  // namespace velloran::text
