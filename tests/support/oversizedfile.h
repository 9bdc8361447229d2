#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Makes the file at `path` `size` bytes long: `head` first, then zero bytes that the file system
// keeps as a hole, so a test gets a file past a reader's bound without writing tens of megabytes.
// False when it could not be made.
inline bool writeOversizedFile(const QString &path, const QByteArray &head, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(head) == head.size()
        && file.resize(size);
}
