#pragma once

#include <QString>

namespace velloran {
class FileFault;
struct FolderFault;
}  // namespace velloran

// The Chinese words for why the system refused, as the failure box puts them after a path.
namespace velloran::gui {

// The common errno values in Chinese, the system's English words after them in parentheses:
// "所在的文件系统只读（Read-only file system）"; any other value in general words.
QString system_error_words(int error);
// A folder where a file was wanted, anything but a regular file, or the system's refusal.
QString file_fault_words(const FileFault& fault);
// What follows a folder's name: "不存在", "不是文件夹", "无法访问：…".
QString folder_fault_words(const FolderFault& fault);

}  // namespace velloran::gui
