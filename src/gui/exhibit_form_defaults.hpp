#pragma once

#include <QObject>

#include "exhibit_form.hpp"
#include "suggested_entry.hpp"

namespace velloran::gui {

// Fills in the exhibit dialog's entries that the user has left as they were. The name, the
// version and the owners take what was remembered for the project folder whenever the
// folder changes (the main window's texts where nothing was), unless the user has typed
// something else there; the output files follow the project folder, the name and the version
// until the user names a file of their own.
class ExhibitFormDefaults : public QObject {
    Q_OBJECT

public:
    ExhibitFormDefaults(const ExhibitFields& fields, const ExhibitStart& start, QObject* parent);

private:
    void recall_fields();
    void follow_outputs();

    ExhibitStart start_;
    QLineEdit* project_dir_;
    SuggestedEntry software_name_;
    SuggestedEntry software_version_;
    SuggestedEntry owners_;
    SuggestedEntry docx_file_;
    SuggestedEntry pdf_file_;
    SuggestedEntry map_file_;
};

}  // namespace velloran::gui
