#include "exhibit/file_analysis.hpp"

#include <variant>

#include "exhibit/file_language.hpp"
#include "file_info.hpp"
#include "languages/comment_lines.hpp"
#include "layout/page_format.hpp"
#include "platform/out_of_memory.hpp"
#include "processors/source_read_error.hpp"
#include "reading/source_text_stream.hpp"
#include "selection/machine_made_text.hpp"
#include "selection/not_program_text.hpp"
#include "selection/third_party_notice.hpp"
#include "text/text_lines.hpp"

namespace velloran::exhibit {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

using languages::LineKind;

// Text that is not UTF-8 is decoded when the settings ask for it, and fails otherwise.
text::DecodedSource decode(const FileInfo& file, std::string_view bytes,
                           const selection::SelectionSettings& settings) {
    const auto fail = [&](const text::UndecodableSource& fault) {
        return SourceReadError::invalid_utf8(file.file_path(), fault.line_number,
                                             fault.byte_offset, fault.reason);
    };
    if (!settings.detect_encoding) {
        if (const auto fault = text::find_utf8_fault(bytes)) throw fail(*fault);
        return {.encoding = "UTF-8", .converted = std::nullopt};
    }
    auto outcome = text::decode_source(bytes);
    if (const auto* fault = std::get_if<text::UndecodableSource>(&outcome)) throw fail(*fault);
    return std::move(std::get<text::DecodedSource>(outcome));
}

// A kept line's own line number is its physical line number: every line is counted, kept
// or not. Kept lines are measured here, on the reading thread, so that the run only adds
// their printed lines up.
void sort_lines(const FileInfo& file, bool keep_comments, FileAnalysis& into) {
    languages::CommentLines comments(language_of(file));
    const layout::LineLayout layout(layout::page_width);
    text::for_each_line(into.text, [&](std::string_view line) {
        if (into.count(comments.classify(line), keep_comments)) {
            into.kept.push_back(
                {line, into.counts.physical, layout.printed_line_count(line, into.scratch)});
        }
    });
}

// With program_only, whether the text is no program at all; and whether it is a table of
// texts, for the run to judge by where the file lies.
bool left_out_as_no_program(const FileInfo& file, std::string_view text,
                             const selection::SelectionSettings& settings, FileAnalysis& into) {
    if (!settings.program_only) return false;
    into.text_rule = selection::not_program_text_rule(file.file_name(), text);
    if (into.text_rule) return true;
    into.text_table = selection::is_text_table(text);
    return false;
}

// A generator's mark and a licence notice stand at a file's top: of a file too large to
// hold, this much of its start is kept to look for them, and to judge it by the rules for
// what is no program.
constexpr std::size_t large_file_start_kept = std::size_t{64} << 10;

// Reads a file too large to hold once, as `encoding`, and looks at it as analyse_file looks
// at a file held whole; the fault where its bytes stop fitting the encoding, if they do.
std::optional<text::UndecodableSource> look_at_large_file(
    const FileInfo& file, int fd, std::size_t block_size, const std::string& encoding,
    const selection::SelectionSettings& settings, FileAnalysis& into) {
    SourceTextStream stream(file.file_path(), fd, encoding, block_size);
    DuplicateFiles::Keyer keyer;
    selection::MinifiedTextMeter meter;
    std::string start;
    for (std::string_view piece = stream.next(); !piece.empty(); piece = stream.next()) {
        keyer.add(piece);
        if (settings.smart_select) meter.add(piece);
        if (start.size() < large_file_start_kept) {
            start.append(piece.substr(0, large_file_start_kept - start.size()));
        }
    }
    if (stream.fault()) return stream.fault();
    if (settings.smart_select) {
        if (selection::generated_mark(start)) {
            into.text_rule = selection::ExclusionRule::Kind::generated;
        } else if (meter.is_minified()) {
            into.text_rule = selection::ExclusionRule::Kind::minified_content;
        }
        if (into.text_rule) return std::nullopt;
    }
    if (left_out_as_no_program(file, start, settings, into)) return std::nullopt;
    into.content = keyer.key();
    into.notice = selection::third_party_notice_lines(start);
    return std::nullopt;
}

SourceReadError undecodable(const FileInfo& file, const text::UndecodableSource& fault) {
    return SourceReadError::invalid_utf8(file.file_path(), fault.line_number, fault.byte_offset,
                                         fault.reason);
}

}  // namespace

bool LineTally::count(LineKind kind, bool keep_comments) noexcept {
    ++counts.physical;
    switch (kind) {
    case LineKind::blank:
        ++blank_lines;
        return false;
    case LineKind::comment:
        ++counts.non_blank;
        if (keep_comments) return true;
        ++comment_lines;
        return false;
    case LineKind::code:
        ++counts.non_blank;
        ++counts.code;
        return true;
    }
    return false;
}

void FileAnalysis::clear() noexcept {
    failure = nullptr;
    decoded = {};
    text = {};
    text_rule.reset();
    text_table = false;
    content = {};
    notice.clear();
    kept.clear();
    streamed = false;
    static_cast<LineTally&>(*this) = {};
}

void analyse_file(const FileInfo& file, std::string_view bytes,
                  const selection::SelectionSettings& settings, FileAnalysis& into) {
    try {
        into.decoded = decode(file, bytes, settings);
        into.text = into.decoded.text(bytes);
        if (into.text.starts_with(byte_order_mark)) into.text.remove_prefix(byte_order_mark.size());
        if (settings.smart_select) {
            into.text_rule = selection::machine_made_rule(into.text);
            if (into.text_rule) return;
        }
        if (left_out_as_no_program(file, into.text, settings, into)) return;
        into.content = DuplicateFiles::key_of(into.text);
        into.notice = selection::third_party_notice_lines(into.text);
        sort_lines(file, settings.keep_comments, into);
    } catch (...) {
        into.failure = failure_on_file(file.file_path());
    }
}

void analyse_large_file(const FileInfo& file, int fd, std::size_t block_size,
                        const selection::SelectionSettings& settings, FileAnalysis& into) {
    try {
        into.streamed = true;
        into.decoded.encoding = "UTF-8";
        auto fault = look_at_large_file(file, fd, block_size, into.decoded.encoding, settings, into);
        if (!fault) return;
        if (!settings.detect_encoding) throw undecodable(file, *fault);
        LargeFileEncoding chosen = choose_large_file_encoding(file.file_path(), fd, *fault);
        if (chosen.fault) throw undecodable(file, *chosen.fault);
        into.clear();
        into.streamed = true;
        into.decoded.encoding = std::move(chosen.encoding);
        fault = look_at_large_file(file, fd, block_size, into.decoded.encoding, settings, into);
        if (fault) throw undecodable(file, *fault);
    } catch (...) {
        into.failure = failure_on_file(file.file_path());
    }
}

}  // namespace velloran::exhibit
