#include "exhibit/exhibit_outcome.hpp"

#include <sstream>

#include "exhibit/exhibit.hpp"

namespace velloran::testing {
namespace {

std::string with_placeholder(std::string text, const std::string& root) {
    for (auto at = text.find(root); at != std::string::npos; at = text.find(root, at)) {
        text.replace(at, root.size(), "<project>");
    }
    return text;
}

}  // namespace

exhibit::ExhibitSettings dry_run_settings(const TempDir& dir) {
    return {.request = {.project_root = dir.path().string(),
                        .software_name = "测试软件",
                        .software_version = "V1.0",
                        .output = false,
                        .selection = exhibit::default_selection()}};
}

ExhibitOutcome run_exhibit(const exhibit::ExhibitSettings& settings) {
    std::ostringstream console;
    exhibit::Exhibit exhibit(settings, console);
    exhibit.run();
    ExhibitOutcome outcome;
    for (const layout::PrintedLine& line : exhibit.lines().lines) {
        outcome.texts.push_back(line.text);
        outcome.sources.push_back(
            exhibit.project_relative(exhibit.files()[line.file].file_path()) + ":" +
            std::to_string(line.source_line));
    }
    for (const FileInfo& file : exhibit.files()) {
        if (file.has_extracted_lines()) {
            outcome.files_in.insert(exhibit.project_relative(file.file_path()));
        }
    }
    outcome.report = with_placeholder(console.str(), settings.request.project_root);
    return outcome;
}

}  // namespace velloran::testing
