#pragma once

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>
#include <unistd.h>

#include <optional>

// The ways a save can meet a folder that will not take it.
enum class Fault {
    ReadOnlyFileSystem, // mounted read-only
    NoPermission,       // folder and file belong to someone else and are closed to the user
    FullDisk,           // a small file system filled to its last byte
    VanishedFolder,     // the folder was removed after it was chosen
    ReadOnlyFile,       // the file has no write permission
};

// A folder holding one file with known bytes, then put into one Fault for as long as it lives.
// Faults that need root (mounting, acting as another user) make available() false elsewhere.
//
//     FaultyFolder folder(Fault::FullDisk, "a.VQC", "old");
//     if (!folder.available()) QSKIP(...);
//     ... write folder.filePath() ...
//     folder.release();   // back to the test's own user before looking
//     QCOMPARE(folder.bytes(), QByteArray("old"));
class FaultyFolder {
public:
    static constexpr uid_t OtherUser = 65534; // nobody

    FaultyFolder(Fault fault, const QString &fileName, const QByteArray &oldBytes)
        : m_fault(fault), m_path(m_root.filePath(QStringLiteral("place"))), m_fileName(fileName)
    {
        QDir().mkpath(m_path);
        switch (fault) {
        case Fault::ReadOnlyFileSystem:
            if (!mountSmall())
                return;
            put(oldBytes);
            m_ready = ::mount(nullptr, qPrintable(m_path), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
            break;
        case Fault::NoPermission:
            if (::geteuid() != 0)
                return; // a user cannot hand a file to someone else
            put(oldBytes);
            QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                              | QFile::ExeOther);
            QFile::setPermissions(m_root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                     | QFile::ReadOther | QFile::ExeOther);
            m_ready = ::setresgid(OtherUser, OtherUser, 0) == 0 && ::setresuid(OtherUser, OtherUser, 0) == 0;
            m_actingAsOther = m_ready;
            break;
        case Fault::FullDisk:
            if (!mountSmall())
                return;
            put(oldBytes);
            fill();
            m_ready = true;
            break;
        case Fault::VanishedFolder:
            m_ready = QDir(m_path).removeRecursively();
            break;
        case Fault::ReadOnlyFile:
            put(oldBytes);
            m_ready = QFile::setPermissions(filePath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
            break;
        }
    }

    ~FaultyFolder()
    {
        release();
        if (m_mounted)
            ::umount2(qPrintable(m_path), MNT_DETACH);
    }

    FaultyFolder(const FaultyFolder &) = delete;
    FaultyFolder &operator=(const FaultyFolder &) = delete;

    bool available() const { return m_ready; }
    QString folder() const { return m_path; }
    QString filePath() const { return m_path + QLatin1Char('/') + m_fileName; }

    // Ends acting as another user (NoPermission), so the test may look and clean up.
    void release()
    {
        if (m_actingAsOther) {
            ::setresuid(0, 0, 0);
            ::setresgid(0, 0, 0);
            m_actingAsOther = false;
        }
    }

    // The file's bytes now; nullopt when there is no such file.
    std::optional<QByteArray> bytes() const
    {
        QFile file(filePath());
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }

    // Gives `pages` pages of a full disk (Fault::FullDisk) back, so that a write can begin and then
    // run out of room part way.
    bool freePages(int pages)
    {
        QFile filler(m_path + QStringLiteral("/filler"));
        return filler.resize(filler.size() - pages * ::sysconf(_SC_PAGESIZE));
    }

    // The names in the folder, so a test can see that no temporary file was left behind.
    QStringList entries() const
    {
        return QDir(m_path).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private:
    bool mountSmall()
    {
        if (::geteuid() != 0)
            return false;
        m_mounted = ::mount("tmpfs", qPrintable(m_path), "tmpfs", 0, "size=64k,mode=0755") == 0;
        return m_mounted;
    }

    void put(const QByteArray &bytes)
    {
        QFile file(filePath());
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    // Takes every free byte: whole pages first, then single bytes into the last part-filled page.
    void fill()
    {
        QFile filler(m_path + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray page(4096, 'f');
        while (filler.write(page) == page.size()) {
        }
        while (filler.write("f", 1) == 1) {
        }
    }

    Fault m_fault;
    QTemporaryDir m_root;
    QString m_path;
    QString m_fileName;
    bool m_ready = false;
    bool m_mounted = false;
    bool m_actingAsOther = false;
};

// One fault as a test row: its name, the fault and the reason the user must be told.
struct FaultCase {
    const char *name;
    Fault fault;
    QString reason;
};

inline QList<FaultCase> faultCases()
{
    return {
        {"read-only file system", Fault::ReadOnlyFileSystem, QStringLiteral("文件或磁盘是只读的")},
        {"no permission", Fault::NoPermission, QStringLiteral("没有写入权限")},
        {"full disk", Fault::FullDisk, QStringLiteral("磁盘空间不足")},
        {"vanished folder", Fault::VanishedFolder, QStringLiteral("文件夹不存在")},
        {"read-only file", Fault::ReadOnlyFile, QStringLiteral("文件或磁盘是只读的")},
    };
}

// The columns "fault" and "reason" with one row per fault.
inline void addFaultRows()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("reason");
    for (const FaultCase &c : faultCases())
        QTest::newRow(c.name) << c.fault << c.reason;
}
