#pragma once

#include <iostream>

namespace velloran::exhibit {

class Exhibit;

// The report's selection section: the files in the exhibit, the files and folders each rule
// left out (the first few, or all of them when the settings ask), the copies left out, the
// files decoded from another encoding, and the warnings: licence or copyright notices at the
// top of a file, and personal data or secrets on the pages.
void print_selection_report(const Exhibit& exhibit, std::ostream& console);

}  // namespace velloran::exhibit
