#pragma once

#include <optional>
#include <sstream>

#include "exhibit/exhibit.hpp"
#include "run_worker.hpp"

namespace velloran::gui {

// The registration exhibit as the worker runs it: keeps the run afterwards for the summary
// and the preview. Its progress and cancelling are the worker's.
class ExhibitWorker : public RunWorker {
    Q_OBJECT

public:
    using RunWorker::RunWorker;
    // Cancels a run still going and waits for it to stop.
    ~ExhibitWorker() override;

    // Starts a run of `settings` (their progress callback is the worker's own); refused, with
    // false, while a run is going.
    bool start(exhibit::ExhibitSettings settings);

    // The last run that went to its end; nullptr otherwise.
    const exhibit::Exhibit* exhibit() const noexcept {
        return ending() == Ending::done && exhibit_ ? &*exhibit_ : nullptr;
    }

private:
    // Written by the run's thread, read once it has ended.
    std::optional<exhibit::Exhibit> exhibit_;
    std::ostringstream console_;
};

}  // namespace velloran::gui
