#include "run_summary.hpp"

namespace velloran {

void print_run_summary(std::ostream& console, const FileList& files,
                       const std::optional<std::string>& document, const RunTotals& totals,
                       const std::function<std::string(const FileInfo&)>& file_note) {
    console << "The extraction is done.\n"
            << "Here's the summary:\n"
            << "Files that contributed to the output:\n";
    for (const FileInfo& file : files) {
        if (file.has_extracted_lines()) {
            console << file.file_path() << " : " << file.extracted_lines() << " lines";
            if (file_note) console << " (" << file_note(file) << ')';
            console << '\n';
        }
    }
    console << "Code was extracted in: "
            << (document ? *document : std::string("(no document written: output is off)"))
            << '\n'
            << "Total extracted: " << totals.lines_extracted << " lines\n"
            << "Total skipped comments: " << totals.lines_skipped_comments << " lines\n"
            << "Total skipped blank lines: " << totals.lines_skipped_blank << " lines\n";
}

}  // namespace velloran
