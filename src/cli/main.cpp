// The command-line front end: the same extraction as the window, for terminals and scripts.
#include <CLI/CLI.hpp>

#include <string>

#include "version.hpp"

int main(int argc, char** argv) {
    CLI::App app{"Extracts the source code of a project into a Word document for a software "
                 "copyright registration.",
                 "velloran-cli"};
    app.set_version_flag("--version", std::string(velloran::version));
    CLI11_PARSE(app, argc, argv);
    std::cout << app.help();
    return 0;
}
