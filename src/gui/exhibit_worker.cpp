#include "exhibit_worker.hpp"

#include <utility>

#include "exhibit_run.hpp"

namespace velloran::gui {

// The run writes into the members below, which go before the worker's own destructor runs.
ExhibitWorker::~ExhibitWorker() { stop(); }

bool ExhibitWorker::start(exhibit::ExhibitSettings settings) {
    if (is_running()) return false;
    exhibit_.reset();
    console_.str({});
    return RunWorker::start(
        [this, settings = std::move(settings)](const exhibit::ProgressCallback& progress) mutable {
            settings.progress = progress;
            // The window shows the report itself, from the run it keeps.
            settings.request.echo = false;
            return run_exhibit_in(exhibit_, std::move(settings), console_);
        });
}

}  // namespace velloran::gui
