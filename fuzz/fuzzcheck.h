#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// An oracle beyond "no crash": when it fails the run stops, so libFuzzer keeps the input and a
// seed replay fails.
#define FUZZ_CHECK(condition)                                                                              \
    do {                                                                                                   \
        if (!(condition)) {                                                                                \
            std::fprintf(stderr, "oracle failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);         \
            std::abort();                                                                                  \
        }                                                                                                  \
    } while (0)

inline QByteArray fuzzBytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// A file of this process holding the input, for readers that take a path. Its folder goes at the
// end of the process.
inline QString fuzzFile(const char *name, const uint8_t *data, size_t size)
{
    static const QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/velquin-fuzz-XXXXXX"));
    const QString path = folder.filePath(QLatin1String(name));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    return path;
}
