// velloran-cli: the extraction of the window, for terminals, scripts and build servers.
#include <CLI/CLI.hpp>

#include <QString>

#include <iostream>
#include <string>

#include "extraction.hpp"
#include "run_settings.hpp"
#include "version.hpp"

namespace {

constexpr int exit_failure = 1;
constexpr int exit_usage = 2;

struct Options {
    std::string project_dir;
    std::string lines = "3000";
    std::string output = "code.docx";
    bool header = false;
    std::string name;
    std::string software_version;
    bool page_number = false;
    bool dry_run = false;
    bool quiet = false;
};

void describe(CLI::App& app, Options& options) {
    app.add_option("PROJECT_DIR", options.project_dir, "The project directory to extract from")
        ->required();
    app.add_option("-n,--lines", options.lines, "How many lines to extract (a whole number)")
        ->capture_default_str();
    app.add_option("-o,--output", options.output,
                   "The document to write; a relative name is placed in the project directory")
        ->capture_default_str();
    app.add_flag("--header", options.header, "Give the document a page header");
    app.add_option("--name", options.name, "Software name for the header (with --header)");
    app.add_option("--software-version", options.software_version,
                   "Software version for the header (with --header)");
    app.add_flag("--page-number", options.page_number,
                 "Put the page number at the right of the header (with --header)");
    app.add_flag("--dry-run", options.dry_run, "Count and report, but write no document");
    app.add_flag("-q,--quiet", options.quiet, "Print neither the plan nor the summary");
    app.set_version_flag("--version", "velloran-cli " + std::string(velloran::version));
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Extracts the source code of a project into a Word document for a software "
                 "copyright registration.",
                 "velloran-cli"};
    Options options;
    describe(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& done) {
        return app.exit(done);  // --help or --version
    } catch (const CLI::ParseError& error) {
        app.exit(error);
        return exit_usage;
    }

    const velloran::RunSettings settings{
        .project_root = options.project_dir,
        .output_file = options.output,
        .output = !options.dry_run,
        .header = {.enabled_header = options.header,
                   .software_name = options.name,
                   .software_version = options.software_version,
                   .enabled_page_number = options.page_number},
        .echo = !options.quiet,
    };
    const velloran::ExtractionOutcome outcome =
        velloran::run_extraction(settings, QString::fromUtf8(options.lines));
    using Status = velloran::ExtractionOutcome::Status;
    switch (outcome.status) {
    case Status::done:
        break;
    case Status::limit_not_whole_number:
        std::cerr << "velloran-cli: error: --lines must be a whole number, not '" << options.lines
                  << "'\n";
        return exit_usage;
    case Status::failed:
        std::cerr << "velloran-cli: error: " << outcome.failure << '\n';
        return exit_failure;
    }
    return 0;
}
