#include "fault_texts.hpp"

#include <cerrno>

#include "platform/folder_fault.hpp"
#include "platform/regular_file.hpp"
#include "platform/system_error_text.hpp"

namespace velloran::gui {
namespace {

QString chinese_words(int error) {
    switch (error) {
    case EROFS:
        return QStringLiteral("所在的文件系统只读");
    case EACCES:
        return QStringLiteral("没有访问权限");
    case EPERM:
        return QStringLiteral("操作不被允许");
    case ENOSPC:
        return QStringLiteral("磁盘空间不足");
    case EDQUOT:
        return QStringLiteral("超出磁盘配额");
    case ENOENT:
        return QStringLiteral("文件或文件夹不存在");
    case ENOTDIR:
        return QStringLiteral("路径中有一段不是文件夹");
    case EISDIR:
        return QStringLiteral("这是一个文件夹");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("文件正被占用");
    case ELOOP:
        return QStringLiteral("符号链接层数过多");
    case ENAMETOOLONG:
        return QStringLiteral("文件名过长");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("打开的文件过多");
    case EIO:
        return QStringLiteral("读写设备出错");
    default:
        return QStringLiteral("系统报告错误");
    }
}

}  // namespace

QString system_error_words(int error) {
    return QStringLiteral("%1（%2）")
        .arg(chinese_words(error), QString::fromStdString(system_error_text(error)));
}

QString file_fault_words(const FileFault& fault) {
    switch (fault.kind()) {
    case FileFault::Kind::folder:
        return QStringLiteral("这是一个文件夹，不是文件");
    case FileFault::Kind::not_regular_file:
        return QStringLiteral("这不是普通文件");
    case FileFault::Kind::system_error:
        break;
    }
    return system_error_words(fault.error());
}

QString folder_fault_words(const FolderFault& fault) {
    switch (fault.kind) {
    case FolderFault::Kind::missing:
        return QStringLiteral("不存在");
    case FolderFault::Kind::not_a_folder:
        return QStringLiteral("不是文件夹");
    case FolderFault::Kind::unreachable:
        break;
    }
    return QStringLiteral("无法访问：") + system_error_words(fault.error);
}

}  // namespace velloran::gui
