#pragma once

#include <QObject>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "exhibit/exhibit_progress.hpp"
#include "extraction_outcome.hpp"
#include "run_progress.hpp"

class QThread;

namespace velloran::gui {

// Runs one run of the core on a thread of its own, so the window keeps drawing and answering
// while it goes. One run at a time. The run is handed the worker's progress callback: a run
// that reports through it has its reports signalled, throttled, and can be cancelled, which
// is a flag that the run reads at its next report and answers by stopping before anything is
// written. A run that reports nothing simply goes to its end.
class RunWorker : public QObject {
    Q_OBJECT

public:
    enum class Ending { done, cancelled, failed };
    // Called on the worker's thread, never on the event loop's: must touch no widget. Gets the
    // callback to hand to the core and returns how the run ended.
    using Run = std::function<ExtractionOutcome(const exhibit::ProgressCallback& progress)>;

    explicit RunWorker(QObject* parent = nullptr);
    // Cancels a run still going and waits for it to stop.
    ~RunWorker() override;

    // Starts `run`; refused, with false, while a run is going.
    bool start(Run run);
    // Asks the run to stop; from any thread.
    void cancel() noexcept { cancel_requested_ = true; }
    bool is_running() const noexcept { return running_; }

    // How the last run ended, once `finished` has been signalled: cancelled when it stopped
    // at the cancel flag, else done or failed by its outcome.
    Ending ending() const noexcept { return ending_; }
    const ExtractionOutcome& outcome() const noexcept { return outcome_; }
    // A failed run's own message, and the same as data.
    const std::string& failure() const noexcept { return outcome_.failure; }
    const RunFailure& failure_details() const noexcept { return outcome_.failure_details; }

    // How often, at most, `progressed` is signalled while files are read: 50 ms unless set.
    void set_progress_interval(std::chrono::milliseconds interval) { progress_interval_ = interval; }

signals:
    // From the run's thread: when the run starts, when the walk has found the files, at most
    // once a progress interval while they are read, and after the last one. A receiver
    // connected directly may cancel, and the run then stops at this very report.
    void progressed(const velloran::gui::RunProgress& progress);
    // On the thread the worker lives on (the event loop's), once the run has stopped, whatever
    // the ending.
    void finished();

protected:
    // Cancels a run still going and waits for its thread to end. A subclass whose run uses
    // its members calls it in its own destructor, before those members go.
    void stop() noexcept;

private:
    bool report(const exhibit::ExhibitProgress& progress);
    bool report_due(const exhibit::ExhibitProgress& progress);
    void end_run();

    std::unique_ptr<QThread> thread_;
    bool running_ = false;
    std::atomic<bool> cancel_requested_ = false;
    // Written by the run's thread, read once it has ended.
    bool cancel_answered_ = false;
    ExtractionOutcome outcome_;
    Ending ending_ = Ending::done;
    std::optional<std::chrono::steady_clock::time_point> last_report_;
    bool files_reported_ = false;
    std::chrono::milliseconds progress_interval_{50};
};

}  // namespace velloran::gui
