#include "progress_panel.hpp"

#include <QGridLayout>
#include <QProgressBar>
#include <QPushButton>

#include <limits>

#include "elided_label.hpp"

namespace velloran::gui {

ProgressPanel::ProgressPanel(QWidget* parent)
    : QWidget(parent),
      bar_(new QProgressBar(this)),
      current_file_(new ElidedLabel(this)),
      cancel_(new QPushButton(tr("Cancel"), this)) {
    bar_->setObjectName(QStringLiteral("exhibit_progress"));
    current_file_->setObjectName(QStringLiteral("exhibit_current_file"));
    cancel_->setObjectName(QStringLiteral("exhibit_cancel"));
    cancel_->setAutoDefault(false);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(bar_, 0, 0);
    grid->addWidget(cancel_, 0, 1);
    grid->addWidget(current_file_, 1, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    connect(cancel_, &QPushButton::clicked, this, &ProgressPanel::cancel_requested);
}

void ProgressPanel::start() {
    cancelling_ = false;
    bar_->setRange(0, 0);
    bar_->setValue(0);
    current_file_->set_full_text(QString());
    cancel_->setEnabled(true);
}

void ProgressPanel::show_progress(const RunProgress& progress) {
    if (cancelling_) return;
    if (progress.files == 0) {
        bar_->setRange(0, 0);
        //: %1 is the folder or file the run has reached.
        current_file_->set_full_text(tr("Looking for source files: %1").arg(progress.current_file));
        return;
    }
    // QProgressBar counts in int; a count beyond it is shown in proportion.
    const quint64 scale = progress.files / std::numeric_limits<int>::max() + 1;
    bar_->setRange(0, static_cast<int>(progress.files / scale));
    bar_->setValue(static_cast<int>(progress.files_read / scale));
    bar_->setFormat(tr("%1 / %2 files read, %3 lines")
                        .arg(progress.files_read)
                        .arg(progress.files)
                        .arg(progress.lines_read));
    current_file_->set_full_text(progress.current_file);
}

void ProgressPanel::show_cancelling() {
    cancelling_ = true;
    cancel_->setEnabled(false);
    current_file_->set_full_text(tr("Cancelling…"));
}

void ProgressPanel::stop(const QString& note) {
    bar_->setRange(0, 1);
    bar_->setValue(0);
    bar_->setFormat(QString());
    current_file_->set_full_text(note);
    cancel_->setEnabled(false);
}

}  // namespace velloran::gui
