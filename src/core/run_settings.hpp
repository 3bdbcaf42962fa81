#pragma once

#include "run_request.hpp"

namespace velloran {

// The page header of the code document: the request's software name and version at the left.
struct HeaderSettings {
    // Without it the template's header stays as it is, and the name, the version and the page
    // number are unused.
    bool enabled_header = false;
    // The page number at the right of the header.
    bool enabled_page_number = false;
};

// The settings of one extraction run as its caller gives them, filled by name:
//
//     Project project({.request = {.project_root = root, .echo = false},
//                      .lines_to_extract = 500});
//
// Every member has the default that a run takes when the caller says nothing about it. The
// project's configuration file may then replace the line limit (see ProjectInfo).
struct RunSettings {
    RunRequest request{};
    // How many kept lines to extract (ProjectInfo::has_extracted_enough_lines tells when a
    // limit that is no positive whole number is met).
    double lines_to_extract = 3000;
    HeaderSettings header{};
    // How many threads read and filter the files: 1 does it all on the calling thread; 0
    // picks from the machine's cores for a run with a limit of 10 000 lines or more, and
    // reads on the calling thread below that. The results are the same either way, and a
    // run that meets its limit has opened no file after the one where it met it.
    unsigned reading_threads = 0;
};

}  // namespace velloran
