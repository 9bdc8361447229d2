#include "platform/wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <optional>

#include <cerrno>
#include <unistd.h>

namespace WholeFile {
namespace {

Sync &syncer()
{
    static Sync current;
    return current;
}

// fsync(2) on the handle: 0, or its error number.
int fsyncError(int handle)
{
    while (::fsync(handle) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

// Makes the written bytes reach the disk: 0, or the error number of the failure. QSaveFile syncs
// on commit too but does not look at the result, so a full disk reported only then would pass for
// a save. A file the file system cannot sync at all (EINVAL) has nothing to check.
int syncToDisk(int handle)
{
    const int error = syncer() ? syncer()(handle) : fsyncError(handle);
    return error == EINVAL ? 0 : error;
}

// Writes all of `bytes` to the open file `handle`: 0, or the error number of the write that
// failed. (Qt's file device reports a write that stopped part way, as on a disk that fills up
// during it, as a short count without a reason.)
int writeAll(int handle, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(handle, bytes.constData() + done, size_t(bytes.size() - done));
        if (count < 0 && errno != EINTR)
            return errno;
        if (count > 0)
            done += count;
    }
    return 0;
}

// The failure to write `path` that the error number `error` tells, left by a call of QSaveFile.
// Its clean-up after the failing call (removing the temporary file) may leave a number of its
// own, so a folder that is gone by now is told as such whatever the number.
WriteFailure failureOf(const QString &path, int error)
{
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        return WriteFailure::NoFolder;
    return WriteFailureOfError(error);
}

// Writes, syncs and commits an open save file; the kind of failure is taken from the error number
// of the call that failed.
WriteFailure finish(QSaveFile &file, const QByteArray &bytes)
{
    int error = writeAll(file.handle(), bytes);
    if (error == 0)
        error = syncToDisk(file.handle());
    if (error != 0) {
        file.cancelWriting();
        file.commit(); // drops the temporary file
        return WriteFailureOfError(error);
    }
    errno = 0;
    if (file.commit())
        return WriteFailure::None;
    return failureOf(file.fileName(), errno); // the rename that puts the new file in place failed
}

// The file may be written but its folder does not take a temporary file beside it.
WriteFailure replaceInPlace(const QString &path, const QByteArray &bytes)
{
    const std::optional<QByteArray> old = read(path);
    if (!old)
        return WriteFailure::NoPermission;
    // Rewriting in place cannot be undone by dropping a temporary file: start only when the new
    // content fits.
    const QStorageInfo storage(QFileInfo(path).absolutePath());
    const qint64 growth = bytes.size() - old->size();
    if (growth > 0 && storage.bytesAvailable() < growth + storage.blockSize())
        return WriteFailure::NoSpace;
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return failureOf(path, errno);
    const WriteFailure failure = finish(file, bytes);
    if (failure != WriteFailure::None) {
        QFile back(path);
        if (back.open(QIODevice::WriteOnly | QIODevice::Truncate))
            back.write(*old);
    }
    return failure;
}

} // namespace

ScopedSync::ScopedSync(Sync sync) : ScopedOverride(syncer(), std::move(sync)) {}

std::optional<QByteArray> read(const QString &path, qint64 limit)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > limit)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The buffer is sized by the file, not by the limit; one byte more shows a file that grew
    // since it was measured, and then the rest is read, up to one byte past the limit.
    const qint64 expected = info.size();
    QByteArray bytes = file.read(expected + 1);
    if (bytes.size() > expected && file.error() == QFile::NoError)
        bytes += limit == AnySize ? file.readAll() : file.read(limit + 1 - bytes.size());
    if (file.error() != QFile::NoError || bytes.size() > limit)
        return std::nullopt; // unreadable, or it grew while being read
    return bytes;
}

WriteFailure refusal(const QString &path)
{
    if (path.isEmpty())
        return WriteFailure::Other;
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return WriteFailure::NoFolder;
    if (QStorageInfo(folder.absoluteFilePath()).isReadOnly())
        return WriteFailure::ReadOnly;
    if (target.exists()) {
        // A file nobody may write to is the user's way of keeping it: replacing it by renaming a
        // new file over it would get past that, so it fails as writing into it would.
        // (The mode bits, not the current user's access: root may write anywhere.)
        constexpr QFile::Permissions writeBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        if (!(target.permissions() & writeBits))
            return WriteFailure::ReadOnly;
        if (!target.isWritable())
            return WriteFailure::NoPermission;
    }
    return WriteFailure::None;
}

namespace {

WriteFailure replace(const QString &path, const QByteArray &bytes)
{
    if (const WriteFailure failure = refusal(path); failure != WriteFailure::None)
        return failure;
    const QFileInfo target(path);
    QSaveFile file(path);
    errno = 0;
    if (file.open(QIODevice::WriteOnly))
        return finish(file, bytes);
    const int openError = errno; // left by the creation of the temporary file
    // A file the user may write (refusal() found nothing against it) in a folder that takes no
    // new file: written in place.
    if (target.exists() && !QFileInfo(target.absolutePath()).isWritable())
        return replaceInPlace(path, bytes);
    return failureOf(path, openError);
}

} // namespace

bool write(const QString &path, const QByteArray &bytes, WriteFailure *failure)
{
    const WriteFailure result = replace(path, bytes);
    if (failure)
        *failure = result;
    return result == WriteFailure::None;
}

} // namespace WholeFile
