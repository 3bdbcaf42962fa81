#pragma once

#include <QString>

#include <cstdint>
#include <string>

// Small pieces the failure texts share.
namespace velloran::gui {

// A path or name in Chinese quotation marks: “/p/code.docx”.
QString quoted(const QString& text);
QString quoted(const std::string& text);

QString number_text(std::uint64_t number);

}  // namespace velloran::gui
