#include "run_worker.hpp"

#include <QThread>

#include <utility>

namespace velloran::gui {

RunWorker::RunWorker(QObject* parent) : QObject(parent) {}

RunWorker::~RunWorker() { stop(); }

void RunWorker::stop() noexcept {
    cancel();
    if (thread_) thread_->wait();
}

bool RunWorker::start(Run run) {
    if (running_) return false;
    if (thread_) thread_->wait();
    running_ = true;
    cancel_requested_ = false;
    cancel_answered_ = false;
    outcome_ = {};
    last_report_.reset();
    files_reported_ = false;
    thread_.reset(QThread::create([this, run = std::move(run)] {
        outcome_ = run([this](const exhibit::ExhibitProgress& progress) { return report(progress); });
    }));
    connect(thread_.get(), &QThread::finished, this, &RunWorker::end_run);
    thread_->start();
    return true;
}

// On the run's thread.
bool RunWorker::report(const exhibit::ExhibitProgress& progress) {
    if (report_due(progress)) {
        emit progressed({.files = progress.files,
                         .files_read = progress.files_read,
                         .lines_read = progress.lines_read,
                         .current_file = QString::fromUtf8(
                             progress.current_file.data(),
                             static_cast<qsizetype>(progress.current_file.size()))});
    }
    if (!cancel_requested_) return true;
    cancel_answered_ = true;
    return false;
}

// The first report, the one that ends the walk and the last always go out; between them one
// every interval, so a program of many small files does not flood the event loop.
bool RunWorker::report_due(const exhibit::ExhibitProgress& progress) {
    const auto now = std::chrono::steady_clock::now();
    const bool walk_ended = progress.files > 0 && !files_reported_;
    const bool last = progress.files > 0 && progress.files_read == progress.files;
    if (last_report_ && !walk_ended && !last && now - *last_report_ < progress_interval_) {
        return false;
    }
    last_report_ = now;
    files_reported_ = files_reported_ || progress.files > 0;
    return true;
}

void RunWorker::end_run() {
    thread_->wait();
    running_ = false;
    // A cancelled run ends with RunCancelled as soon as its callback says no.
    if (cancel_answered_) {
        ending_ = Ending::cancelled;
    } else {
        ending_ = outcome_.status == ExtractionOutcome::Status::done ? Ending::done
                                                                      : Ending::failed;
    }
    emit finished();
}

}  // namespace velloran::gui
