#pragma once

#include <algorithm>
#include <thread>

namespace velloran {

// How many threads read ahead when the caller does not say: one a core, at least two and
// at most four. The walk and the run's own thread take little of a core; reading the rest.
inline unsigned default_reading_threads() {
    return std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
}

// The exhibit does several times the full scan's work on each file it reads (decoding, the
// rules for what is no program, strings across lines, measuring every line): up to eight
// threads, so that the run's own thread, which takes the files in order, is what bounds it.
inline unsigned default_exhibit_reading_threads() {
    return std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
}

}  // namespace velloran
