/*
 * Builds the shared not-read message, showing DataFileSizeLimit in whole MB by shifting it right
 * 20 bits.
 */
#include "platform/filenotread.h"

#include "platform/datafilesize.h"

QString FileNotReadText(const QString &what, const QString &path)
{
    return QStringLiteral("%1 %2 无法读取（它不是可以读取的普通文件，或大于 %3 MB）")
        .arg(what, path, QString::number(DataFileSizeLimit >> 20));
}
