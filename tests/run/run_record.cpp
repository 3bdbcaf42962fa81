/*
 * Turns one run of a Project into a RunRecord that tests can compare as text. Both entry points
 * construct the Project, remove an earlier document and then let run_and_record call run() and
 * collect the ending, console, warnings, file counts and document. The unprivileged variant does
 * the collecting inside run_unprivileged and brings the record back through encode and decode.
 * When two texts differ, first_difference names the place.
 */
#include "run/run_record.hpp"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <numeric>
#include <sstream>
#include <typeinfo>

#include "project.hpp"
#include "project/unprivileged.hpp"
#include "testing/read_back.hpp"

namespace velloran::testing {
namespace {

// typeid on a reference to a polymorphic class gives the type of the object thrown, so a class
// derived from std::exception shows under its own name.
std::string type_name(const std::exception& error) {
    const char* mangled = typeid(error).name();
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, which has to be released with free, not delete.
    // On failure it returns null with a nonzero status, and the mangled name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 ? readable.get() : mangled;
}

// One code run a line, its line feeds shown, so that a run that lost or gained a line
// break differs in the text.
void write_document(const std::optional<std::string>& path, std::ostream& out) {
    // No path means that output is off; a path without a file means that the run wrote nothing. A
    // document without code is told apart from both, as it gives "0 runs".
    if (!path || !std::filesystem::exists(*path)) {
        out << "document: none\n";
        return;
    }
    const std::vector<std::string> runs = code_runs(*path);
    out << "document: " << runs.size() << " runs\n";
    for (const std::string& run : runs) {
        for (const char c : run) {
            if (c == '\n') {
                out << "\\n";
            } else {
                out << c;
            }
        }
        out << '\n';
    }
}

void write_files(const Project& project, std::ostream& out) {
    out << "files:\n";
    for (const FileInfo& file : project.files()) {
        out << file.file_path() << ": blank " << file.blank_lines() << ", comments "
            << file.comment_lines() << ", extracted " << file.extracted_lines() << ", encoding '"
            << file.source_encoding() << "'\n";
    }
}

// A final line feed adds no empty line: "a\nb\n" and "a\nb" both give two lines.
std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

// The initial value fixes the type of the sum; a plain 0 would add up in int.
std::uint64_t RunRecord::total_extracted() const {
    return std::accumulate(
        files.begin(), files.end(), std::uint64_t{0},
        [](std::uint64_t sum, const FileShare& file) { return sum + file.extracted; });
}

// The index is compared before it is decremented, so position 0 is still visited and the unsigned
// index never reaches the body wrapped around. Counts of 3, 0, 2, 0 give index 2.
std::optional<std::size_t> RunRecord::last_contributor() const {
    for (std::size_t index = files.size(); index-- > 0;) {
        if (files[index].extracted > 0) return index;
    }
    return std::nullopt;
}

// The failure flag, then one line per file ("count path"), a NUL, then the text.
std::string RunRecord::encode() const {
    std::string encoded = failed ? "failed\n" : "completed\n";
    for (const FileShare& file : files) {
        encoded += std::to_string(file.extracted) + ' ' + file.path + '\n';
    }
    // Appended as a character, since the string literal "\0" would add nothing. Paths can't
    // contain a NUL, so the first one ends the file list whatever the text holds.
    encoded += '\0';
    return encoded + text;
}

RunRecord RunRecord::decode(std::string_view encoded) {
    const std::size_t end_of_files = encoded.find('\0');
    RunRecord record;
    record.text = encoded.substr(end_of_files + 1);
    const std::vector<std::string> lines = lines_of(encoded.substr(0, end_of_files));
    record.failed = !lines.empty() && lines.front() == "failed";
    for (std::size_t index = 1; index < lines.size(); ++index) {
        // The count comes first and has no space in it, so cutting at the first space keeps paths
        // that contain spaces whole.
        const std::size_t space = lines[index].find(' ');
        record.files.push_back({.path = lines[index].substr(space + 1),
                                .extracted = std::stoull(lines[index].substr(0, space))});
    }
    return record;
}

namespace {

// A document already at the project's output path is removed first, so that the record
// tells whether the run wrote one.
void remove_earlier_document(const Project& project) {
    // Removing a file that does not exist is no error for std::filesystem::remove, so a clean
    // output folder needs no check.
    if (project.output_path()) std::filesystem::remove(*project.output_path());
}

// `console` must be the stream the Project was constructed with. A failure becomes part of the
// text, so two failed runs match only if exception type and message agree too.
RunRecord run_and_record(Project& project, const std::ostringstream& console) {
    RunRecord record;
    std::string ending = "completed";
    try {
        project.run();
    } catch (const std::exception& error) {
        record.failed = true;
        ending = "failed: " + type_name(error) + ": " + error.what();
    }
    std::ostringstream text;
    text << ending << "\nconsole:\n" << console.str() << "warnings:\n";
    for (const std::string& warning : project.warnings()) text << warning << '\n';
    if (!record.failed) write_files(project, text);
    write_document(project.output_path(), text);
    record.text = text.str();
    for (const FileInfo& file : project.files()) {
        record.files.push_back({.path = file.file_path(), .extracted = file.extracted_lines()});
    }
    return record;
}

}  // namespace

RunRecord record_run(const RunSettings& settings) {
    std::ostringstream console;
    Project project(settings, console);
    remove_earlier_document(project);
    return run_and_record(project, console);
}

// The record is taken inside the callback and returned as a string, because what run() changes in
// the Project there has to cross a process boundary to get here.
RunRecord record_unprivileged_run(const RunSettings& settings) {
    std::ostringstream console;
    Project project(settings, console);
    remove_earlier_document(project);
    const std::string encoded =
        run_unprivileged([&] { return run_and_record(project, console).encode(); });
    // An exception that escaped the run is no record to compare: two alike would pass.
    if (encoded.starts_with("exception: ")) {
        // Marks the running test as failed but does not stop it, so the caller still gets a
        // record, one flagged as failed.
        ADD_FAILURE() << encoded;
        return {.text = encoded, .failed = true, .files = {}};
    }
    return RunRecord::decode(encoded);
}

std::string first_difference(std::string_view expected, std::string_view actual) {
    if (expected == actual) return "";
    const std::vector<std::string> want = lines_of(expected), got = lines_of(actual);
    std::size_t line = 0;
    while (line < want.size() && line < got.size() && want[line] == got[line]) ++line;
    const auto shown = [line](const std::vector<std::string>& lines) {
        return line < lines.size() ? "\"" + lines[line] + "\"" : std::string("(no such line)");
    };
    return "line " + std::to_string(line + 1) + ": expected " + shown(want) + ", got " +
           shown(got) + " (" + std::to_string(want.size()) + " lines against " +
           std::to_string(got.size()) + ")";
}

}  // namespace velloran::testing
