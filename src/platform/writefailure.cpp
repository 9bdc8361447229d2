#include "platform/writefailure.h"

#include <QCoreApplication>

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
    return QStringLiteral("写入时出错");
}

WriteFailure writeFailureFromErrorString(const QString &errorString)
{
    // Qt words a system error as the C library's text for its errno; a few of them are Qt's own
    // texts, which its translations (loaded by the program) turn into Chinese.
    static const struct {
        int code;
        WriteFailure failure;
    } kinds[] = {
        {ENOSPC, WriteFailure::NoSpace},      {EDQUOT, WriteFailure::NoSpace},
        {EROFS, WriteFailure::ReadOnly},
        {ENOENT, WriteFailure::NoFolder},     {ENOTDIR, WriteFailure::NoFolder},
        {EACCES, WriteFailure::NoPermission}, {EPERM, WriteFailure::NoPermission},
    };
    for (const auto &kind : kinds) {
        const QString english = qt_error_string(kind.code);
        if (errorString == english
            || errorString == QCoreApplication::translate("QIODevice", english.toLatin1().constData()))
            return kind.failure;
    }
    return WriteFailure::Other;
}
