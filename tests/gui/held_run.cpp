#include "held_run.hpp"

#include <chrono>
#include <utility>

namespace velloran::testing {

HeldRun::HeldRun(gui::RunWorker& worker,
                 std::function<bool(const gui::RunProgress&)> stop_at) {
    worker.set_progress_interval(std::chrono::milliseconds(0));
    QObject::connect(
        &worker, &gui::RunWorker::progressed, &worker,
        [this, stop_at = std::move(stop_at)](const gui::RunProgress& progress) {
            if (held_ || !stop_at(progress)) return;
            held_ = true;
            at_ = progress;
            reached_.release();
            resume_.acquire();
        },
        Qt::DirectConnection);
}

}  // namespace velloran::testing
