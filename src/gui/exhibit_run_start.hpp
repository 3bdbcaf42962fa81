#pragma once

#include <variant>

#include "exhibit/exhibit_settings.hpp"
#include "exhibit_form.hpp"
#include "exhibit_request.hpp"

namespace velloran::gui {

// The settings of the run `request` asks for (exhibit_settings_for), made ready to start:
// the folders of the files it writes are made where missing (the run writes into folders
// that are there), and the project folder remembers the name, the version and the owners
// for the dialog's next opening. Nothing is made for a run that writes nothing or a project
// folder that is not there (the run then fails with its own text).
std::variant<exhibit::ExhibitSettings, Refusal> ready_to_run(const ExhibitRequest& request);

}  // namespace velloran::gui
