#include "run_outputs.hpp"

#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/atomic_file.hpp"
#include "platform/native_path.hpp"

namespace velloran {
namespace {

std::unique_ptr<AtomicFile> staged_pdf(const std::string& path, const RunRequest& request,
                                       const layout::ExhibitLines& pages,
                                       const layout::PdfHeader& header,
                                       std::vector<layout::MissingCharacters>& missing) {
    auto file = std::make_unique<AtomicFile>(path);
    std::vector<char32_t> characters = request.write_pdf(pages, header, *file, path_of_text(path));
    // A character no font has is drawn as a boxed question mark; the user hears which.
    if (!characters.empty()) missing.push_back({path, std::move(characters)});
    return file;
}

}  // namespace

OutputPaths::OutputPaths(const ProjectInfo& info, const RunRequest& request)
    : document(info.get_output_file_path(request.output_file)),
      document_is_pdf(layout::is_pdf_name(request.output_file)) {
    if (!request.pdf_file.empty()) pdf = info.get_output_file_path(request.pdf_file);
}

void require_pdf_writer(const OutputPaths& paths, const RunRequest& request) {
    if (paths.wants_pdf() && !request.write_pdf) {
        throw std::runtime_error("this program cannot write PDF files");
    }
}

void write_run_outputs(const OutputPaths& paths, const RunRequest& request,
                       const std::vector<OtherFile>& other_files,
                       const layout::ExhibitLines& pages, const layout::PdfHeader& header,
                       const std::function<void(const std::string& path)>& save_docx,
                       std::vector<layout::MissingCharacters>& missing_characters) {
    std::vector<std::unique_ptr<AtomicFile>> staged;
    for (const OtherFile& other : other_files) {
        staged.push_back(std::make_unique<AtomicFile>(other.path));
        staged.back()->write(other.content);
    }
    if (paths.pdf) {
        staged.push_back(staged_pdf(*paths.pdf, request, pages, header, missing_characters));
    }
    if (paths.document_is_pdf) {
        staged.push_back(staged_pdf(paths.document, request, pages, header, missing_characters));
    } else {
        save_docx(paths.document);
    }
    for (const auto& file : staged) file->commit();
}

std::vector<std::string> with_missing_character_warnings(
    std::vector<std::string> warnings,
    const std::vector<layout::MissingCharacters>& missing_characters) {
    for (const layout::MissingCharacters& pdf : missing_characters) {
        layout::add_missing_character_warnings(pdf.characters, pdf.path, warnings);
    }
    return warnings;
}

}  // namespace velloran
