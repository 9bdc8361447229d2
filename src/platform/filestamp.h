#pragma once

#include <QString>

#include <sys/types.h>

#include <cstddef>
#include <optional>

// What a file held when the program read it, to tell before writing it whether another copy of
// the program (or another program) has changed it since. A regular file within `limit` bytes is
// known by its bytes (their count and hash), so a copy that wrote the same bytes again has changed
// nothing; another file (missing, past the limit, not a regular file, unreadable) by its inode,
// size and modification time. Taking a stamp never blocks: only a regular file is read.
class FileStamp {
public:
    FileStamp() = default; // a missing file

    static FileStamp of(const QString &path, qint64 limit);

    bool operator==(const FileStamp &) const = default;

private:
    bool m_exists = false;
    std::optional<std::size_t> m_bytesHash; // set when the file was read
    off_t m_size = 0;
    dev_t m_device = 0;  // the rest only when it was not read
    ino_t m_inode = 0;
    long long m_modified = 0; // nanoseconds
};
