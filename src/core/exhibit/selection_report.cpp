#include "exhibit/selection_report.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exhibit/exhibit.hpp"
#include "exhibit/sensitive_groups.hpp"
#include "selection/sensitive_data.hpp"
#include "selection/tally_report.hpp"
#include "text/number_ranges.hpp"

namespace velloran::exhibit {
namespace {

using selection::count_of;
using selection::listing;

void print_left_out(const Exhibit& exhibit, std::ostream& console) {
    const bool all = exhibit.info().selection().list_excluded;
    selection::print_tally(
        exhibit.selection_tally(), all,
        [&](const std::string& path) { return exhibit.project_relative(path); }, console);
    const auto& copies = exhibit.copies();
    if (copies.empty()) return;
    const auto& files = exhibit.files();
    console << "  copy of an earlier file: " << count_of(copies.size(), "file") << " ("
            << listing<DuplicateFiles::Copy>(copies, all,
                       [&](const DuplicateFiles::Copy& copy) {
                           return exhibit.project_relative(files[copy.file].file_path()) +
                                  " = " +
                                  exhibit.project_relative(files[copy.original].file_path());
                       })
            << ")\n";
}

void print_decoded(const Exhibit& exhibit, std::ostream& console) {
    std::vector<const FileInfo*> decoded;
    for (const FileInfo& file : exhibit.files()) {
        if (!file.source_encoding().empty()) decoded.push_back(&file);
    }
    if (decoded.empty()) return;
    console << "Decoded: " << count_of(decoded.size(), "file") << " ("
            << listing<const FileInfo*>(decoded, true,
                       [&](const FileInfo* const& file) {
                           return exhibit.project_relative(file->file_path()) + " from " +
                                  file->source_encoding();
                       })
            << ")\n";
}

// Without an owner named, files that another's copyright notice claims stay in: say once what
// naming the owner would change.
void print_owner_hint(const Exhibit& exhibit, std::ostream& console) {
    const selection::SelectionSettings& selection = exhibit.info().selection();
    if (!selection.program_only || !selection.owners.empty()) return;
    std::size_t files = 0;
    std::uint64_t lines = 0;
    for (const Exhibit::Notice& notice : exhibit.notices()) {
        if (!notice.claims_copyright) continue;
        ++files;
        lines += exhibit.files()[notice.file].extracted_lines();
    }
    if (files == 0) return;
    console << "With --owner naming the copyright holder, " << count_of(files, "file")
            << " that another's copyright notice claims would be left out (" << lines
            << " lines of the program)\n";
}

using Kind = selection::SensitiveFinding::Kind;

std::string_view plural(Kind kind) {
    switch (kind) {
        case Kind::email_address:
            return "e-mail addresses";
        case Kind::phone_number:
            return "phone numbers";
        case Kind::private_key:
            return "private keys";
        case Kind::access_token:
            return "access tokens";
        case Kind::password_literal:
            return "passwords or secrets";
    }
    return "findings of sensitive data";
}

// "page 3" or "pages 3-5, 9".
std::string numbered(std::string_view noun, const std::vector<text::NumberRange>& ranges) {
    const bool one = ranges.size() == 1 && ranges.front().first == ranges.front().last;
    return std::string(noun) + (one ? " " : "s ") +
           text::ranges_text(ranges, sensitive_ranges_named);
}

// "phone number on page 3" for one, "200 phone numbers on pages 3-12" for more.
std::string findings_text(const SensitiveGroup& group) {
    const std::string what = group.count == 1
                                 ? std::string(selection::describe(group.kind))
                                 : std::to_string(group.count) + " " +
                                       std::string(plural(group.kind));
    return what + " on " + numbered("page", group.pages);
}

void print_warnings(const Exhibit& exhibit, std::ostream& console) {
    const auto& files = exhibit.files();
    for (const Exhibit::NotText& file : exhibit.not_text()) {
        console << "Warning: left out as not text: "
                << exhibit.project_relative(files[file.file].file_path())
                << " (no encoding fits: " << file.fault << ")\n";
    }
    for (const Exhibit::Notice& notice : exhibit.notices()) {
        console << "Warning: a licence or copyright notice in "
                << exhibit.project_relative(files[notice.file].file_path()) << ": \""
                << notice.first_line << "\" (someone else's code? left in)\n";
    }
    for (const SensitiveGroup& group : sensitive_groups(exhibit)) {
        console << "Warning: " << findings_text(group) << ": "
                << exhibit.project_relative(files[group.file].file_path()) << ' '
                << numbered("line", group.source_lines) << '\n';
    }
}

}  // namespace

void print_selection_report(const Exhibit& exhibit, std::ostream& console) {
    const auto& files = exhibit.files();
    const auto in = static_cast<std::size_t>(std::ranges::count_if(
        files, [](const FileInfo& file) { return file.has_extracted_lines(); }));
    const std::size_t left_out = exhibit.selection_tally().total() + exhibit.copies().size();
    console << "Selection: " << count_of(in, "file") << " with lines in the program";
    if (left_out == 0) {
        console << "; nothing left out\n";
    } else {
        console << "; left out:\n";
        print_left_out(exhibit, console);
    }
    print_decoded(exhibit, console);
    print_owner_hint(exhibit, console);
    print_warnings(exhibit, console);
}

}  // namespace velloran::exhibit
