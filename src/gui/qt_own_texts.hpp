#pragma once

#include <span>

// Texts of Qt's own widgets that Qt's Simplified Chinese translations lack. They are declared
// here under Qt's own contexts, so that lupdate puts them into the window's translation file
// and Qt finds them there at run time.
namespace velloran::gui {

struct QtOwnText {
    const char* context;
    struct {
        const char* source;
        const char* disambiguation;  // nullptr when Qt gives none
    } text;
};

// The type column of Qt's file choosers: folders, drives, what it cannot tell, and files in
// Qt builds that name them by their suffix rather than by their MIME type.
std::span<const QtOwnText> qt_file_type_texts();

}  // namespace velloran::gui
