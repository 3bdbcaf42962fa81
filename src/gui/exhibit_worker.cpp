#include "exhibit_worker.hpp"

#include <QThread>

#include <utility>

#include "exhibit_run.hpp"

namespace velloran::gui {

ExhibitWorker::ExhibitWorker(QObject* parent) : QObject(parent) {}

ExhibitWorker::~ExhibitWorker() {
    cancel();
    if (thread_) thread_->wait();
}

bool ExhibitWorker::start(exhibit::ExhibitSettings settings) {
    if (running_) return false;
    if (thread_) thread_->wait();
    running_ = true;
    cancel_requested_ = false;
    cancel_answered_ = false;
    exhibit_.reset();
    outcome_ = {};
    console_.str({});
    last_report_.reset();
    files_reported_ = false;
    settings.progress = [this](const exhibit::ExhibitProgress& progress) {
        return report(progress);
    };
    thread_.reset(QThread::create(
        [this, settings = std::move(settings)]() mutable { run(std::move(settings)); }));
    connect(thread_.get(), &QThread::finished, this, &ExhibitWorker::end_run);
    thread_->start();
    return true;
}

// On the run's thread.
void ExhibitWorker::run(exhibit::ExhibitSettings settings) {
    // The window shows the report itself, from the run it keeps.
    settings.request.echo = false;
    outcome_ = run_exhibit_in(exhibit_, std::move(settings), console_);
}

// On the run's thread.
bool ExhibitWorker::report(const exhibit::ExhibitProgress& progress) {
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
bool ExhibitWorker::report_due(const exhibit::ExhibitProgress& progress) {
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

void ExhibitWorker::end_run() {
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
