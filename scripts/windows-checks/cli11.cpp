#include "check.h"

#include <CLI/CLI.hpp>

int main(int, char **argv) {
    if (report_version("cli11", CLI11_VERSION, argv[1]) != 0) return 1;
    CLI::App app{"check"};
    int lines = 0;
    app.add_option("--lines", lines);
    const char *arguments[] = {"check", "--lines", "3000"};
    app.parse(3, arguments);
    return lines == 3000 ? 0 : fail("cli11", "parsed the wrong value");
}
