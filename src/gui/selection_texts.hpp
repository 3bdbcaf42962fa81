#pragma once

#include <QString>

namespace velloran::exhibit {
class Exhibit;
}
namespace velloran::selection {
struct ExclusionRule;
}

// The Chinese texts of the summary's selection section: what the rules left out and which
// files were converted from another encoding.
namespace velloran::gui {

// A rule as the window names it, e.g. "git 忽略的文件" or "--exclude *.proto".
QString rule_name(const selection::ExclusionRule& rule);
// Per rule, how many files and folders it left out, "锁文件：2 个" a line; nothing when the
// rules left nothing out.
QString excluded_text(const exhibit::Exhibit& exhibit);
// The files whose text was converted to UTF-8, each with the encoding it was in; nothing
// when all were UTF-8.
QString decoded_text(const exhibit::Exhibit& exhibit);

}  // namespace velloran::gui
