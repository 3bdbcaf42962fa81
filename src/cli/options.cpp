#include "options.hpp"

#include <QString>

#include "version.hpp"
#include "whole_number.hpp"

namespace velloran::cli {
namespace {

bool is_blank(const std::string& text) { return QString::fromStdString(text).trimmed().isEmpty(); }

void describe_exhibit(CLI::App& app, Options& options, CLI::Option* lines) {
    CLI::Option* exhibit = app.add_flag(
        "--exhibit", options.exhibit,
        "Make the registration exhibit: the first and last 30 pages of the whole program, "
        "50 lines a page, with name, version and page number in the header");
    exhibit->excludes(lines);
    app.add_option("--map", options.map_file,
                   "With --exhibit: write the page map (CSV) to this file; a relative name is "
                   "placed in the project directory")
        ->needs(exhibit);
    app.add_option("--first", options.first_file,
                   "With --exhibit: the file that goes first, relative to the project directory")
        ->needs(exhibit);
}

}  // namespace

bool Options::has_header_content() const {
    return !is_blank(name) || !is_blank(software_version) || page_number;
}

void describe(CLI::App& app, Options& options) {
    app.add_option("PROJECT_DIR", options.project_dir, "The project directory to extract from")
        ->required();
    CLI::Option* lines =
        app.add_option("-n,--lines", options.lines, "How many lines to extract (a whole number)")
            ->capture_default_str();
    app.add_option("-o,--output", options.output,
                   "The document to write; a relative name is placed in the project directory "
                   "(a name ending in .pdf writes a PDF)")
        ->capture_default_str();
    app.add_flag("--header", options.header,
                 "Give the document a page header (a name, a version or page numbers also do)");
    app.add_option("--name", options.name, "Software name at the left of the header");
    app.add_option("--software-version", options.software_version,
                   "Software version after the name in the header");
    app.add_flag("--page-number", options.page_number,
                 "Put the page number at the right of the header");
    app.add_option("--pdf", options.pdf_file,
                   "Also write the same pages as a PDF to this file; a relative name is placed "
                   "in the project directory");
    app.add_flag("--dry-run", options.dry_run, "Count and report, but write no document");
    app.add_flag("-q,--quiet", options.quiet, "Print neither the plan nor the summary");
    describe_exhibit(app, options, lines);
    app.set_version_flag("--version", "velloran-cli " + std::string(velloran::version));
}

std::optional<std::string> usage_problem(const Options& options) {
    if (options.exhibit) {
        if (is_blank(options.name) || is_blank(options.software_version)) {
            return "--exhibit needs --name and --software-version, as the application form "
                   "gives them";
        }
        return std::nullopt;
    }
    const std::optional<double> limit =
        parse_whole_number(QString::fromStdString(options.lines).trimmed());
    if (limit && *limit < 1) return "--lines must be at least 1, not '" + options.lines + "'";
    if (options.header && !options.has_header_content()) {
        return "--header needs --name, --software-version or --page-number";
    }
    return std::nullopt;
}

}  // namespace velloran::cli
