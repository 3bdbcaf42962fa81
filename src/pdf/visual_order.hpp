#pragma once

#include <string_view>
#include <vector>

namespace velloran::pdf {

// A character of a printed line as the page draws it.
struct LineCharacter {
    char32_t character = 0;
    // The character whose glyph is drawn: its mirror image in a right-to-left run (")" for
    // "("), otherwise the character itself.
    char32_t drawn = 0;
    std::string_view bytes;  // its UTF-8 in the line, what a reader extracts
    int columns = 1;
};

// Whether `character` can make a line stand on the page in another order than it is read.
bool is_right_to_left(char32_t character) noexcept;

// Puts `characters`, in the order they are read, into the order they stand from left to
// right: Unicode's bidirectional algorithm on a left-to-right line, so that a run of Arabic
// or Hebrew stands right to left in the columns the layout gave it, as a word processor
// shows the document's line. The line keeps its columns; only characters within such a run
// change places.
void order_visually(std::vector<LineCharacter>& characters);

}  // namespace velloran::pdf
