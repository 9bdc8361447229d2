#pragma once

#include "platform/scopedoverride.h"
#include "platform/writefailure.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <limits>
#include <optional>

// Every file the program writes is written whole through here, so that a failure (a full disk, a
// folder or file the user may not write, a folder that went away) leaves the old file exactly as
// it was and is reported, never taken for success.
namespace WholeFile {

// Makes `bytes` the whole content of the file at `path`. The bytes go to a temporary file in the
// same folder, which is synced to the disk and checked before it replaces the old file. Where the folder
// does not let the user create that temporary file but the file itself may be written, the file
// is rewritten in place: only when the disk has room for the new content, and with the old
// content put back should the write fail all the same. A file without write permission is left
// alone (the user's way of keeping it). Returns false on failure and, when `failure` is given,
// sets it to why (WriteFailure::None on success).
bool write(const QString &path, const QByteArray &bytes, WriteFailure *failure = nullptr);

// The whole content of the regular file at `path`, at most `limit` bytes; nullopt when it is
// missing, is not a regular file (a pipe or a device would block or never end), cannot be read or
// is larger.
inline constexpr qint64 AnySize = std::numeric_limits<qint64>::max();
std::optional<QByteArray> read(const QString &path, qint64 limit = AnySize);

// What stands in the way of writing the file at `path` before anything is tried: no folder, a
// read-only file system or file, a file the user may not write; WriteFailure::None when nothing
// does.
WriteFailure refusal(const QString &path);

// Makes the bytes written to the open file `handle` reach the disk: 0, or the error number of the
// failure. Some file systems (NFS, quotas) report a full disk only here.
using Sync = std::function<int(int handle)>;

// Syncs another way while it lives (tests make the sync fail). The default, and an empty one,
// call fsync(2).
class ScopedSync : public ScopedOverride<Sync> {
public:
    explicit ScopedSync(Sync sync);
};

} // namespace WholeFile
