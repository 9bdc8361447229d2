/*
 * Maps error numbers to kinds of write failure and gives each kind the Chinese text shown to the
 * user. WriteFailureOfError yields the kind; the other two functions turn it into text.
 */
#include "platform/writefailure.h"

#include <QFileInfo>

#include <cerrno>

QString WriteFailureText(WriteFailure failure)
{
    switch (failure) {
    case WriteFailure::None: return {};
    case WriteFailure::ReadOnly: return QStringLiteral("文件或磁盘是只读的");
    case WriteFailure::NoSpace: return QStringLiteral("磁盘空间不足");
    case WriteFailure::NoFolder: return QStringLiteral("文件夹不存在");
    case WriteFailure::NoPermission: return QStringLiteral("没有写入权限");
    case WriteFailure::Other: break;
    }
    // Other, and any value outside the cases above, gives the general message.
    return QStringLiteral("写入时出错");
}

WriteFailure WriteFailureOfError(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
    // An exhausted quota counts as a full disk.
    case EDQUOT: return WriteFailure::NoSpace;
    case EROFS: return WriteFailure::ReadOnly;
    case ENOENT:
    case ENOTDIR: return WriteFailure::NoFolder;
    case EACCES:
    case EPERM: return WriteFailure::NoPermission;
    default: return WriteFailure::Other;
    }
}

QString RewriteFailureMessage(const QString &path, WriteFailure failure)
{
    // A folder that is gone gets a sentence of its own naming that folder, without the reason
    // line.
    if (failure == WriteFailure::NoFolder)
        return QStringLiteral("无法写入文件 %1：它所在的文件夹 %2 已不存在。")
            .arg(path, QFileInfo(path).absolutePath());
    return QStringLiteral("无法写入文件 %1，这个文件保持原样。\n原因：%2。").arg(path, WriteFailureText(failure));
}
