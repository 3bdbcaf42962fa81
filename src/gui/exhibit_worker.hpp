#pragma once

#include <QObject>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "exhibit/exhibit.hpp"
#include "extraction_outcome.hpp"
#include "run_progress.hpp"

class QThread;

namespace velloran::gui {

// Runs the registration exhibit on a thread of its own, so the window keeps drawing and
// answering while the program is read, and keeps the run afterwards for the summary and the
// preview. One run at a time. Cancelling is a flag that the run reads at its next progress
// report, which it answers by stopping before anything is written.
class ExhibitWorker : public QObject {
    Q_OBJECT

public:
    enum class Ending { done, cancelled, failed };

    explicit ExhibitWorker(QObject* parent = nullptr);
    // Cancels a run still going and waits for it to stop.
    ~ExhibitWorker() override;

    // Starts a run of `settings` (their progress callback is the worker's own); refused, with
    // false, while a run is going.
    bool start(exhibit::ExhibitSettings settings);
    // Asks the run to stop; from any thread.
    void cancel() noexcept { cancel_requested_ = true; }
    bool is_running() const noexcept { return running_; }

    // How the last run ended, once `finished` has been signalled.
    Ending ending() const noexcept { return ending_; }
    // A failed run's own message.
    const std::string& failure() const noexcept { return outcome_.failure; }
    // The last run that went to its end; nullptr otherwise.
    const exhibit::Exhibit* exhibit() const noexcept {
        return ending_ == Ending::done && exhibit_ ? &*exhibit_ : nullptr;
    }

    // How often, at most, `progressed` is signalled while files are read: 50 ms unless set.
    void set_progress_interval(std::chrono::milliseconds interval) { progress_interval_ = interval; }

signals:
    // From the run's thread: when the run starts, when the walk has found the files, at most
    // once a progress interval while they are read, and after the last one. A receiver
    // connected directly may cancel, and the run then stops at this very report.
    void progressed(const velloran::gui::RunProgress& progress);
    // On the worker's thread, once the run has stopped, whatever the ending.
    void finished();

private:
    void run(exhibit::ExhibitSettings settings);
    bool report(const exhibit::ExhibitProgress& progress);
    bool report_due(const exhibit::ExhibitProgress& progress);
    void end_run();

    std::unique_ptr<QThread> thread_;
    bool running_ = false;
    std::atomic<bool> cancel_requested_ = false;
    // Written by the run's thread, read once it has ended.
    bool cancel_answered_ = false;
    std::optional<exhibit::Exhibit> exhibit_;
    ExtractionOutcome outcome_;
    Ending ending_ = Ending::done;
    std::ostringstream console_;
    std::optional<std::chrono::steady_clock::time_point> last_report_;
    bool files_reported_ = false;
    std::chrono::milliseconds progress_interval_{50};
};

}  // namespace velloran::gui
