#include "exhibit/exhibit.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <utility>

#include "discovery/path_join.hpp"
#include "docx/packaging/atomic_file.hpp"
#include "exhibit/exhibit_document.hpp"
#include "exhibit/exhibit_order.hpp"
#include "exhibit/exhibit_report.hpp"
#include "exhibit/page_map.hpp"
#include "exhibit/pdf_writer.hpp"
#include "selection/comment_lines.hpp"
#include "selection/language_table.hpp"
#include "text/text_lines.hpp"
#include "project_processor.hpp"

namespace velloran::exhibit {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

using selection::LineKind;

// A file the language table does not know, named by the configuration's "filters" say, has
// no comments: its lines are blank or code.
constexpr selection::Language no_comments{.name = {}};

// The file's language: by its whole name or extension, or by its stem as the walk collects
// a file such as "Makefile.am".
const selection::Language& language_of(const FileInfo& file) {
    if (const auto* language = selection::find_language(file.file_name())) return *language;
    const std::string_view name = file.file_name();
    const std::string_view stem = name.substr(0, name.size() - file.file_extension().size());
    if (const auto* language = selection::language_of_key(stem)) return *language;
    return no_comments;
}

std::string_view language_name(const FileInfo& file, const selection::Language& language) {
    return language.name.empty() ? selection::language_name(file.file_name()) : language.name;
}

std::string normal_form(const std::string& path) {
    return std::filesystem::path(path).lexically_normal().string();
}

}  // namespace

Exhibit::Exhibit(ExhibitSettings settings, std::ostream& console)
    : settings_(std::move(settings)),
      console_(console),
      // No limit: the exhibit reads the whole program.
      info_({.project_root = settings_.project_root,
             .lines_to_extract = std::numeric_limits<double>::infinity(),
             .output_file = settings_.output_file,
             .output = settings_.output,
             .header = {.enabled_header = true,
                        .software_name = settings_.software_name,
                        .software_version = settings_.software_version,
                        .enabled_page_number = true},
             .echo = settings_.echo},
            console),
      warnings_(info_.warnings()) {}

void Exhibit::run() {
    info_.require_folders();
    if (settings_.echo) {
        console_ << "I'm going to make the registration exhibit of " << info_.project_root()
                 << ".\n";
    }
    report_progress({.current_file = info_.source_root()});
    ProjectProcessor discovery(info_);
    files_ = discovery.process();
    std::ranges::copy(discovery.warnings(), std::back_inserter(warnings_));
    order_files();
    read_program();
    if (printed_source_lines_ == 0) {
        throw std::runtime_error("no source lines found in \"" + info_.source_root() + "\"");
    }
    lines_ = cut_.take();
    if (settings_.output) write_outputs();
    if (settings_.echo) print_exhibit_report(*this, console_);
    console_.flush();
}

void Exhibit::order_files() {
    // The project's configuration file is this program's, not the applicant's.
    const std::string config = normal_form(path_join(info_.project_root(), ProjectInfo::config_file_name));
    std::erase_if(files_, [&](const FileInfo& file) {
        return file.file_name() == ProjectInfo::config_file_name &&
               normal_form(file.file_path()) == config;
    });
    sort_in_exhibit_order(files_, info_.source_root());
    if (!settings_.first_file.empty()) {
        const std::string wanted = normal_form(path_join(info_.project_root(), settings_.first_file));
        const auto found = std::ranges::find_if(files_, [&](const FileInfo& file) {
            return normal_form(file.file_path()) == wanted;
        });
        if (found == files_.end()) {
            throw std::runtime_error("cannot put \"" + settings_.first_file +
                                     "\" first: it is not one of the project's source files");
        }
        first_ = {static_cast<std::size_t>(found - files_.begin()), "named as the first file"};
    } else if (const auto entry = find_entry_file(files_, info_.source_root())) {
        first_ = {entry, "the program's entry, recognised by its name"};
    } else {
        first_ = {std::nullopt, "no entry file recognised: the files in path order"};
    }
    if (first_.index && *first_.index > 0) {
        const auto at = files_.begin() + static_cast<std::ptrdiff_t>(*first_.index);
        std::rotate(files_.begin(), at, at + 1);
        first_.index = 0;
    }
}

void Exhibit::read_program() {
    ExhibitProgress progress{.files = files_.size(), .current_file = {}};
    for (std::size_t i = 0; i < files_.size(); ++i) {
        progress.current_file = files_[i].file_path();
        report_progress(progress);
        read_file(static_cast<std::uint32_t>(i));
        progress.files_read = i + 1;
        progress.lines_read = size_.lines().physical;
    }
    report_progress(progress);
    info_.lines_extracted = printed_source_lines_;
}

void Exhibit::read_file(std::uint32_t index) {
    FileInfo& file = files_[index];
    std::string_view text = reader_.read(file.file_path());
    if (duplicates_.original_of(text, index)) return;
    if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
    LineCounts counts;
    const bool keep_comments = settings_.selection.keep_comments;
    const selection::Language& language = language_of(file);
    selection::CommentLines comments(language);
    text::for_each_line(text, [&](std::string_view line) {
        ++counts.physical;
        switch (comments.classify(line)) {
        case LineKind::blank:
            file.found_blank_line();
            return;
        case LineKind::comment:
            ++counts.non_blank;
            if (!keep_comments) {
                file.found_comment_line();
                return;
            }
            break;
        case LineKind::code:
            ++counts.non_blank;
            ++counts.code;
            break;
        }
        file.extracted_line();
        cut_.add(line, index, counts.physical);
    });
    printed_source_lines_ += file.extracted_lines();
    info_.lines_skipped_comments += file.comment_lines();
    info_.lines_skipped_blank += file.blank_lines();
    size_.add(language_name(file, language), counts);
}

void Exhibit::report_progress(const ExhibitProgress& progress) const {
    if (settings_.progress && !settings_.progress(progress)) throw RunCancelled();
}

std::string Exhibit::output_path(const std::string& name) const {
    return info_.get_output_file_path(name);
}

// Every file but the .docx is put in place only once the .docx is saved: a failure on the
// way leaves all of them as they were.
void Exhibit::write_outputs() {
    const bool document_is_pdf = is_pdf_name(settings_.output_file);
    if ((document_is_pdf || !settings_.pdf_file.empty()) && !settings_.write_pdf) {
        throw std::runtime_error("this program cannot write PDF files");
    }
    std::vector<std::unique_ptr<docx::AtomicFile>> written;
    if (!settings_.map_file.empty()) {
        written.push_back(std::make_unique<docx::AtomicFile>(output_path(settings_.map_file)));
        written.back()->write(page_map_csv(lines_.lines, PageCut::lines_per_page,
                                           [this](std::uint32_t i) {
                                               return project_relative(files_[i].file_path());
                                           }));
    }
    if (!settings_.pdf_file.empty()) written.push_back(write_pdf(settings_.pdf_file));
    if (document_is_pdf) {
        written.push_back(write_pdf(settings_.output_file));
    } else {
        write_exhibit_document(lines_, settings_.software_name, settings_.software_version,
                               output_path(settings_.output_file));
    }
    for (const auto& file : written) file->commit();
}

// A character no font has is drawn as a boxed question mark; the user hears which.
std::unique_ptr<docx::AtomicFile> Exhibit::write_pdf(const std::string& name) {
    const std::string path = output_path(name);
    auto file = std::make_unique<docx::AtomicFile>(path);
    const std::vector<char32_t> missing = settings_.write_pdf(
        lines_, {.software_name = settings_.software_name,
                 .software_version = settings_.software_version},
        *file, path);
    add_missing_character_warnings(missing, path, warnings_);
    return file;
}

std::string Exhibit::project_relative(const std::string& path) const {
    return std::filesystem::path(path).lexically_proximate(info_.project_root()).string();
}

}  // namespace velloran::exhibit
