#pragma once

#include <algorithm>
#include <thread>

namespace velloran {

// How many threads read ahead when the caller does not say: one a core, at least two and
// at most four. The walk and the run's own thread take little of a core; reading the rest.
inline unsigned default_reading_threads() {
    return std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
}

}  // namespace velloran
