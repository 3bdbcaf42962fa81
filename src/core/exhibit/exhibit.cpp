#include "exhibit/exhibit.hpp"

#include <algorithm>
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
#include "exhibit/read_ahead.hpp"
#include "processors/source_read_error.hpp"
#include "project_processor.hpp"
#include "selection/comment_lines.hpp"
#include "selection/language_table.hpp"
#include "selection/machine_made_text.hpp"
#include "selection/sensitive_data.hpp"
#include "selection/third_party_notice.hpp"
#include "text/text_lines.hpp"

namespace velloran::exhibit {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

using selection::LineKind;

// The walk collects only files the language table knows; should another one come, its lines
// are blank or code.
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

// The normal run's settings that the exhibit shares: no limit, as it reads the whole program,
// and the header with name, version and page number.
RunSettings run_settings_of(const ExhibitSettings& settings) {
    RunSettings run;
    run.project_root = settings.project_root;
    run.lines_to_extract = std::numeric_limits<double>::infinity();
    run.output_file = settings.output_file;
    run.output = settings.output;
    run.header = {.enabled_header = true,
                  .software_name = settings.software_name,
                  .software_version = settings.software_version,
                  .enabled_page_number = true};
    run.echo = settings.echo;
    run.selection = settings.selection;
    return run;
}

}  // namespace

Exhibit::Exhibit(ExhibitSettings settings, std::ostream& console)
    : settings_(std::move(settings)),
      console_(console),
      info_(run_settings_of(settings_), console),
      warnings_(info_.warnings()) {}

void Exhibit::run() {
    info_.require_folders();
    if (settings_.echo) {
        console_ << "I'm going to make the registration exhibit of " << info_.project_root()
                 << ".\n";
    }
    report_progress({.current_file = info_.source_root()});
    ProjectProcessor discovery(info_, ProjectProcessor::Interest::language_table);
    files_ = discovery.process();
    std::ranges::copy(discovery.warnings(), std::back_inserter(warnings_));
    tally_ = discovery.selection_tally();
    order_files();
    read_program();
    if (printed_source_lines_ == 0) {
        throw std::runtime_error("no source lines found in \"" + info_.source_root() + "\"");
    }
    lines_ = cut_.take();
    find_sensitive_data();
    if (settings_.output) write_outputs();
    if (settings_.echo) print_exhibit_report(*this, console_);
    console_.flush();
}

void Exhibit::order_files() {
    // The project's configuration file is this program's, not the applicant's.
    const std::string config =
        normal_form(path_join(info_.project_root(), ProjectInfo::config_file_name));
    std::erase_if(files_, [&](const FileInfo& file) {
        return file.file_name() == ProjectInfo::config_file_name &&
               normal_form(file.file_path()) == config;
    });
    sort_in_exhibit_order(files_, info_.source_root());
    if (!settings_.first_file.empty()) {
        const std::string wanted =
            normal_form(path_join(info_.project_root(), settings_.first_file));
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
    ReadAhead reading(
        [this](std::size_t i) -> const std::string& { return files_[i].file_path(); },
        files_.size());
    for (std::size_t i = 0; i < files_.size(); ++i) {
        progress.current_file = files_[i].file_path();
        report_progress(progress);
        read_file(static_cast<std::uint32_t>(i), reading.next());
        progress.files_read = i + 1;
        progress.lines_read = size_.lines().physical;
    }
    report_progress(progress);
    info_.lines_extracted = printed_source_lines_;
}

void Exhibit::read_file(std::uint32_t index, std::string_view bytes) {
    FileInfo& file = files_[index];
    const text::DecodedSource decoded = decode(file, bytes);
    std::string_view text = decoded.text(bytes);
    if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
    if (leaves_out_by_content(file, text)) return;
    if (duplicates_.original_of(text, index)) return;
    if (auto notice = selection::third_party_notice(text)) {
        notices_.push_back({index, std::move(*notice)});
    }
    take_lines(index, text);
}

// Text that is not UTF-8 is decoded when the settings ask for it, and stops the run otherwise.
text::DecodedSource Exhibit::decode(FileInfo& file, std::string_view bytes) const {
    const auto fail = [&](const text::UndecodableSource& fault) {
        return SourceReadError::invalid_utf8(file.file_path(), fault.line_number,
                                             fault.byte_offset, fault.reason);
    };
    if (!settings_.selection.detect_encoding) {
        if (const auto fault = text::find_utf8_fault(bytes)) throw fail(*fault);
        return {.encoding = "UTF-8", .converted = std::nullopt};
    }
    auto outcome = text::decode_source(bytes);
    if (const auto* fault = std::get_if<text::UndecodableSource>(&outcome)) throw fail(*fault);
    auto& decoded = std::get<text::DecodedSource>(outcome);
    if (!decoded.is_utf8()) file.decoded_from(decoded.encoding);
    return std::move(decoded);
}

// Generated and minified files are told by their text, so they are left out once read.
bool Exhibit::leaves_out_by_content(const FileInfo& file, std::string_view text) {
    if (!settings_.selection.smart_select) return false;
    const auto rule = selection::machine_made_rule(text);
    if (rule) tally_.record({.kind = *rule}, file.file_path(), false);
    return rule.has_value();
}

// A kept line's own line number is its physical line number: every line is counted, kept
// or not.
void Exhibit::take_lines(std::uint32_t index, std::string_view text) {
    FileInfo& file = files_[index];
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

// Personal data and secrets are looked for on the pages only: that is what the office sees.
// A source line continued over printed lines is looked at whole.
void Exhibit::find_sensitive_data() {
    const auto& lines = lines_.lines;
    for (std::size_t first = 0; first < lines.size();) {
        std::size_t end = first + 1;
        std::string joined = lines[first].text;
        while (end < lines.size() && lines[end].file == lines[first].file &&
               lines[end].source_line == lines[first].source_line) {
            joined += lines[end++].text;
        }
        for (const auto& finding : selection::find_sensitive_data(joined)) {
            sensitive_.push_back({.page = first / PageCut::lines_per_page + 1,
                                  .file = lines[first].file,
                                  .source_line = lines[first].source_line,
                                  .kind = finding.kind});
        }
        first = end;
    }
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
