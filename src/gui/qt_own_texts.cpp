#include "qt_own_texts.hpp"

#include <QtGlobal>

namespace velloran::gui {
namespace {

// QAbstractFileIconProvider::type() asks for these exactly so, disambiguation included.
constexpr const char* icon_provider = "QAbstractFileIconProvider";
constexpr QtOwnText file_type_texts[] = {
    {icon_provider,
     QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms")},
    {icon_provider, {QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Drive"), nullptr}},
    {icon_provider, {QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Unknown"), nullptr}},
    {icon_provider, {QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "File"), nullptr}},
    //: %1 is a file name's suffix, such as "txt".
    {icon_provider, {QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "%1 File"), nullptr}},
};

}  // namespace

std::span<const QtOwnText> qt_file_type_texts() { return file_type_texts; }

}  // namespace velloran::gui
