#pragma once

#include <QSemaphore>

#include <atomic>
#include <functional>

#include "run_progress.hpp"
#include "run_worker.hpp"

namespace velloran::testing {

// Holds a run at the first progress report that `stop_at` accepts, on the run's own thread,
// until `resume` is called: the test acts while the run cannot move on, so what it does
// lands at a known point of the run. Every report is signalled meanwhile.
class HeldRun {
public:
    HeldRun(gui::RunWorker& worker, std::function<bool(const gui::RunProgress&)> stop_at);

    // Waits until the run is held.
    void wait() { reached_.acquire(); }
    void resume() { resume_.release(); }
    // The report the run is held at.
    const gui::RunProgress& at() const noexcept { return at_; }

private:
    std::atomic<bool> held_ = false;
    gui::RunProgress at_;
    QSemaphore reached_;
    QSemaphore resume_;
};

}  // namespace velloran::testing
