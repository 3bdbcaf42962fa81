#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velloran::text {

// `numbers` as ascending ranges, e.g. "3-5, 9, 12-14"; their order does not matter and a
// number given twice counts once. Past `most_ranges` ranges the list ends in ", …", so that
// a report line stays short however scattered the numbers are.
std::string number_ranges(std::vector<std::uint64_t> numbers, std::size_t most_ranges);

}  // namespace velloran::text
