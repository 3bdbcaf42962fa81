#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace velloran::text {

// Splits a text given in pieces into its lines, as for_each_line splits it whole: a line
// feed, a carriage return + line feed and a lone carriage return each end a line, and a last
// line without a line end counts when it is not empty. A line of up to `longest_held` bytes
// goes on whole; a longer one goes on in pieces of about that size, each cut on a character
// boundary, so that no line is held whole however long it is.
//
// The sink has `line(text)` for a whole line, and `piece(text)` and `end_of_long_line()` for
// a long one; the text is valid during the call. Pieces must end on character boundaries.
class StreamedLines {
public:
    explicit StreamedLines(std::size_t longest_held) : longest_held_(longest_held) {}

    template <typename Sink>
    void add(std::string_view text, Sink& sink) {
        if (after_carriage_return_ && !text.empty()) {
            if (text.front() == '\n') text.remove_prefix(1);
            after_carriage_return_ = false;
        }
        while (!text.empty()) {
            const std::size_t end = line_end(text);
            if (end == std::string_view::npos) {
                hold(text, sink);
                return;
            }
            end_line(text.substr(0, end), sink);
            if (text[end] == '\r' && end + 1 == text.size()) after_carriage_return_ = true;
            const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
            text.remove_prefix(end + (crlf ? 2 : 1));
        }
    }

    // After the last piece: the last line, when it has no line end.
    template <typename Sink>
    void finish(Sink& sink) {
        if (!held_.empty() || in_long_line_) end_line({}, sink);
        after_carriage_return_ = false;
    }

private:
    static std::size_t line_end(std::string_view text) noexcept {
        const void* feed = std::memchr(text.data(), '\n', text.size());
        const std::size_t scan = feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - text.data())
                                      : text.size();
        const void* carriage_return = std::memchr(text.data(), '\r', scan);
        if (carriage_return) return static_cast<std::size_t>(static_cast<const char*>(carriage_return) - text.data());
        return feed ? scan : std::string_view::npos;
    }

    template <typename Sink>
    void end_line(std::string_view rest, Sink& sink) {
        if (held_.empty() && !in_long_line_ && rest.size() <= longest_held_) {
            sink.line(rest);
            return;
        }
        hold(rest, sink);
        if (!in_long_line_) {
            sink.line(held_);
        } else {
            if (!held_.empty()) sink.piece(held_);
            sink.end_of_long_line();
        }
        held_.clear();
        in_long_line_ = false;
    }

    // Keeps the start of an unfinished line; beyond longest_held it goes on in pieces, cut
    // straight from `text` while nothing is held.
    template <typename Sink>
    void hold(std::string_view text, Sink& sink) {
        if (held_.empty()) {
            while (text.size() > longest_held_) {
                const std::size_t cut = piece_end(text);
                in_long_line_ = true;
                sink.piece(text.substr(0, cut));
                text.remove_prefix(cut);
            }
            held_.assign(text);
            return;
        }
        held_.append(text);
        while (held_.size() > longest_held_) {
            const std::size_t cut = piece_end(held_);
            in_long_line_ = true;
            sink.piece(std::string_view(held_).substr(0, cut));
            held_.erase(0, cut);
        }
    }

    // Where a piece of a long line ends: at longest_held, or before the character there.
    std::size_t piece_end(std::string_view text) const noexcept {
        std::size_t cut = longest_held_;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        return cut == 0 ? longest_held_ : cut;
    }

    std::size_t longest_held_;
    std::string held_;
    bool in_long_line_ = false;
    bool after_carriage_return_ = false;
};

}  // namespace velloran::text
