/*
 * Takes a stamp of a file in two stages. A stat decides whether the file exists at all. The stamp
 * then holds the file's bytes when it can be read within the limit, and its stat fields otherwise.
 */
#include "platform/filestamp.h"

#include "platform/wholefile.h"

#include <QFile>
#include <QHashFunctions>

#include <sys/stat.h>

FileStamp FileStamp::of(const QString &path, qint64 limit)
{
    struct stat status {};
    FileStamp stamp;
    // A failed stat gives the default stamp, equal to that of any missing file.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return stamp;
    stamp.m_exists = true;
    if (const std::optional<QByteArray> bytes = WholeFile::read(path, limit)) {
        stamp.m_size = bytes->size();
        stamp.m_bytesHash = qHashBits(bytes->constData(), size_t(bytes->size()));
        return stamp;
    }
    stamp.m_size = status.st_size;
    stamp.m_device = status.st_dev;
    stamp.m_inode = status.st_ino;
    stamp.m_modified = static_cast<long long>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    return stamp;
}
