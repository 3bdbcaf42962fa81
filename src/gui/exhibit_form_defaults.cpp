/*
 * Keeps the dialog's untouched entries in step with the project folder. A change of folder first
 * refills the name, version and owners, then rebuilds the three output file names from what those
 * entries now show. A change of name or version rebuilds the output names alone.
 */
#include "exhibit_form_defaults.hpp"

#include <QLineEdit>

#include <optional>
#include <utility>

#include "exhibit_outputs.hpp"
#include "remembered_fields.hpp"

namespace velloran::gui {
namespace {

// An entry the user has emptied takes the suggestion too: there is nothing of theirs to keep.
void offer(SuggestedEntry& entry, const QString& text) {
    if (!entry.changed_by_user() || entry.is_blank()) entry.suggest(text);
}

}  // namespace

ExhibitFormDefaults::ExhibitFormDefaults(const ExhibitFields& fields, const ExhibitStart& start,
                                         QObject* parent)
    : QObject(parent),
      start_(start),
      project_dir_(fields.project_dir),
      software_name_(*fields.software_name),
      software_version_(*fields.software_version),
      owners_(*fields.owners),
      docx_file_(*fields.docx_file),
      pdf_file_(*fields.pdf_file),
      map_file_(*fields.map_file) {
    recall_fields();
    follow_outputs();
    connect(fields.project_dir, &QLineEdit::textChanged, this, [this] {
        recall_fields();
        // Has to follow the recall: the output names are built from the name and version that the
        // recall may just have replaced.
        follow_outputs();
    });
    for (QLineEdit* entry : {fields.software_name, fields.software_version}) {
        connect(entry, &QLineEdit::textChanged, this, &ExhibitFormDefaults::follow_outputs);
    }
}

void ExhibitFormDefaults::recall_fields() {
    // The fallback is all or nothing: once something is remembered for the folder, the main
    // window's texts are not used, even for a remembered field that is empty.
    const RememberedFields fields = remembered_fields(project_dir_->text()).value_or(
        RememberedFields{.software_name = start_.software_name,
                         .software_version = start_.software_version,
                         .owners = QString()});
    offer(software_name_, fields.software_name);
    offer(software_version_, fields.software_version);
    offer(owners_, fields.owners);
}

void ExhibitFormDefaults::follow_outputs() {
    const ExhibitOutputNames names = default_exhibit_outputs(
        project_dir_->text(), software_name_.text(), software_version_.text());
    for (auto [entry, name] : {std::pair{&docx_file_, names.docx_file},
                               std::pair{&pdf_file_, names.pdf_file},
                               std::pair{&map_file_, names.map_file}}) {
        // There is no exception for blank entries here, unlike in offer(): an output name the user
        // has emptied stays empty.
        if (!entry->changed_by_user()) entry->suggest(name);
    }
}

}  // namespace velloran::gui
