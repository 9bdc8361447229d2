#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include <sys/inotify.h>
#include <unistd.h>

#include <climits>

// Counts how often a file is put in place (created, or replaced by a rename over it) while this
// lives, as the kernel reports it: a writer that saves through a temporary file and a rename
// shows each save as one replacement, whatever it does besides.
//
//     FileReplacements writes(settingsPath);
//     ... save ...
//     QCOMPARE(writes.count(), 1);
class FileReplacements {
public:
    explicit FileReplacements(const QString &path)
        : m_name(QFileInfo(path).fileName().toLocal8Bit()),
          m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            m_watch = inotify_add_watch(m_fd, QFileInfo(path).absolutePath().toLocal8Bit().constData(),
                                        IN_CREATE | IN_MOVED_TO);
    }
    ~FileReplacements()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileReplacements(const FileReplacements &) = delete;
    FileReplacements &operator=(const FileReplacements &) = delete;

    bool watching() const { return m_watch >= 0; }

    // The replacements reported so far.
    int count()
    {
        alignas(inotify_event) char buffer[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
        for (;;) {
            const ssize_t length = ::read(m_fd, buffer, sizeof buffer);
            if (length <= 0)
                return m_count;
            for (ssize_t at = 0; at < length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->len > 0 && m_name == event->name)
                    ++m_count;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    QByteArray m_name;
    int m_fd;
    int m_watch = -1;
    int m_count = 0;
};
