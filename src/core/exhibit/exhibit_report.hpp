#pragma once

#include <iostream>

namespace velloran::exhibit {

class Exhibit;

// The report of an exhibit run: the summary in the normal run's form, over the whole
// program, then the program's size for the application form, the printed lines and pages,
// the pages the exhibit holds, and its first and last file.
void print_exhibit_report(const Exhibit& exhibit, std::ostream& console);

}  // namespace velloran::exhibit
