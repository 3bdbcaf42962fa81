#pragma once

#include <QString>
#include <QtGlobal>

namespace velloran::gui {

// Where an exhibit run stands, as the window shows it. Until the walk has finished, `files`
// is 0 and `current_file` names the folder being walked.
struct RunProgress {
    quint64 files = 0;
    quint64 files_read = 0;
    quint64 lines_read = 0;
    QString current_file;
};

}  // namespace velloran::gui
