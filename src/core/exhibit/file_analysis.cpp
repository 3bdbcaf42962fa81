#include "exhibit/file_analysis.hpp"

#include <variant>

#include "exhibit/file_language.hpp"
#include "file_info.hpp"
#include "languages/comment_lines.hpp"
#include "platform/out_of_memory.hpp"
#include "processors/source_read_error.hpp"
#include "selection/machine_made_text.hpp"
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
// or not.
void sort_lines(const FileInfo& file, bool keep_comments, FileAnalysis& into) {
    languages::CommentLines comments(language_of(file));
    text::for_each_line(into.text, [&](std::string_view line) {
        LineCounts& counts = into.counts;
        ++counts.physical;
        switch (comments.classify(line)) {
        case LineKind::blank:
            ++into.blank_lines;
            return;
        case LineKind::comment:
            ++counts.non_blank;
            if (!keep_comments) {
                ++into.comment_lines;
                return;
            }
            break;
        case LineKind::code:
            ++counts.non_blank;
            ++counts.code;
            break;
        }
        into.kept.push_back({line, counts.physical});
    });
}

}  // namespace

void FileAnalysis::clear() noexcept {
    failure = nullptr;
    decoded = {};
    text = {};
    machine_made.reset();
    content = {};
    notice.reset();
    kept.clear();
    counts = {};
    blank_lines = comment_lines = 0;
}

void analyse_file(const FileInfo& file, std::string_view bytes,
                  const selection::SelectionSettings& settings, FileAnalysis& into) {
    try {
        into.decoded = decode(file, bytes, settings);
        into.text = into.decoded.text(bytes);
        if (into.text.starts_with(byte_order_mark)) into.text.remove_prefix(byte_order_mark.size());
        if (settings.smart_select) {
            into.machine_made = selection::machine_made_rule(into.text);
            if (into.machine_made) return;
        }
        into.content = DuplicateFiles::key_of(into.text);
        into.notice = selection::third_party_notice(into.text);
        sort_lines(file, settings.keep_comments, into);
    } catch (...) {
        into.failure = failure_on_file(file.file_path());
    }
}

}  // namespace velloran::exhibit
