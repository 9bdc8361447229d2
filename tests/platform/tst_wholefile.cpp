/*
 * Tests of writing and reading whole files against real faults on disk. FaultyFolder builds a
 * folder holding one file under a chosen fault, such as a full disk, a read-only file, a missing
 * permission or a vanished folder; without root, the faults that need it are skipped. Each write
 * test checks the result, the WriteFailure reason, the file's bytes afterwards and that the
 * folder's entries are unchanged, so no temporary file is left behind. The in-place cases call
 * closeFolderKeepingFile first and must call openAgain before inspecting the folder, because as
 * root the first drops to another user. WholeFile::ScopedSync swaps the sync call for a lambda
 * while it lives.
 */
#include "platform/wholefile.h"
#include "support/faultyfolder.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

class tst_wholefile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aFaultKeepsTheOldFileAndSaysWhy_data() { addFaultRows(); }
    void aFaultKeepsTheOldFileAndSaysWhy()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, reason);
        const QByteArray old("old content\r\n");
        FaultyFolder folder(fault, QStringLiteral("a.VQC"), old);
        // Faults that need a mount or another user report themselves unavailable without root, and
        // the test is then skipped.
        if (!folder.available())
            QSKIP("this fault needs root (a mount or another user)");
        const QStringList before = folder.entries();
        WriteFailure failure = WriteFailure::None;
        const bool written = WholeFile::write(folder.filePath(), QByteArray(3000, 'n'), &failure);
        folder.release();
        QVERIFY(!written);
        QCOMPARE(WriteFailureText(failure), reason);
        // A vanished folder takes the file with it, so only the other faults can compare the old
        // bytes.
        if (fault != Fault::VanishedFolder)
            QCOMPARE(folder.bytes(), std::optional<QByteArray>(old));
        QCOMPARE(folder.entries(), before); // no temporary file left behind
    }

    void aNewFileOnAFullDiskIsNotLeftBehind()
    {
        FaultyFolder folder(Fault::FullDisk, QStringLiteral("a.VQC"), "x");
        if (!folder.available())
            QSKIP("needs root to mount a small file system");
        const QStringList before = folder.entries();
        WriteFailure failure = WriteFailure::None;
        // The new file does not exist yet, so nothing can be written in place; the unchanged entry
        // list shows the partial copy was removed.
        QVERIFY(!WholeFile::write(folder.folder() + QStringLiteral("/new.VQC"), "new", &failure));
        QCOMPARE(failure, WriteFailure::NoSpace);
        QCOMPARE(folder.entries(), before);
    }

    // A file the user may write in a folder where they may not create one is written in place.
    void aWritableFileInAClosedFolder_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<bool>("written");
        // The old file is 3000 bytes; on a full disk the one-byte content is expected to succeed
        // and the 20000-byte content to fail with NoSpace, keeping the old bytes.
        QTest::newRow("room") << QByteArray(5000, 'n') << false << true;
        QTest::newRow("full disk, shorter") << QByteArray("n") << true << true;
        QTest::newRow("full disk, longer") << QByteArray(20000, 'n') << true << false;
    }
    void aWritableFileInAClosedFolder()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, fullDisk);
        QFETCH(bool, written);
        const QByteArray old(3000, 'o');
        FaultyFolder folder(fullDisk ? Fault::FullDisk : Fault::ReadOnlyFile, QStringLiteral("a.VQC"), old);
        if (!folder.available())
            QSKIP("needs root to mount a small file system");
        // Makes the file writable by its owner, so only the closed folder stands in the way of a
        // replacement.
        QVERIFY(QFile::setPermissions(folder.filePath(), QFile::ReadOwner | QFile::WriteOwner));
        const QStringList before = folder.entries();
        // From here the write can neither add a temporary file nor rename one into the folder, so
        // a success must come from rewriting the file in place.
        QVERIFY(closeFolderKeepingFile(folder));
        // Starts as Other, so a success must set None explicitly.
        WriteFailure failure = WriteFailure::Other;
        const bool result = WholeFile::write(folder.filePath(), content, &failure);
        // Restores the user or the folder mode before the file is read back and the folder is
        // cleaned up.
        openAgain(folder);
        QCOMPARE(result, written);
        QCOMPARE(failure, written ? WriteFailure::None : WriteFailure::NoSpace);
        QCOMPARE(folder.bytes(), std::optional<QByteArray>(written ? content : old));
        QCOMPARE(folder.entries(), before);
    }

    // A disk that fills up during the write: the first pages go out, then the write stops. The
    // reason is still the full disk.
    void aDiskThatFillsDuringTheWriteSaysSo_data()
    {
        QTest::addColumn<int>("freePages");
        QTest::newRow("one free page") << 1;
        QTest::newRow("two free pages") << 2;
        QTest::newRow("three free pages") << 3;
    }
    void aDiskThatFillsDuringTheWriteSaysSo()
    {
        QFETCH(int, freePages);
        const QByteArray old("old content\r\n");
        FaultyFolder folder(Fault::FullDisk, QStringLiteral("price.nte"), old);
        if (!folder.available())
            QSKIP("needs root to mount a small file system");
        // Leaves only that many pages free, while the content below is eight pages, so every row
        // runs out part-way through the write.
        QVERIFY(folder.freePages(freePages));
        const QStringList before = folder.entries();
        WriteFailure failure = WriteFailure::None;
        // Eight pages, for example 32768 bytes with 4096-byte pages.
        QVERIFY(!WholeFile::write(folder.filePath(), QByteArray(8 * ::sysconf(_SC_PAGESIZE), 'n'), &failure));
        QCOMPARE(failure, WriteFailure::NoSpace);
        // Even with some pages already written, the old content is still whole.
        QCOMPARE(folder.bytes(), std::optional<QByteArray>(old));
        QCOMPARE(folder.entries(), before);
    }

    // A file system that tells of a full disk or a full quota only when the written bytes are
    // synced (NFS, quotas): the old file stays byte for byte and the reason is told, whether the
    // file is replaced or rewritten in place. One that cannot sync a file at all saves.
    void aFailingSyncKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("inPlace");
        QTest::addColumn<WriteFailure>("failure");
        // Each error is tried both for a replacement and for an in-place rewrite.
        for (const bool inPlace : {false, true}) {
            const char *where = inPlace ? "in place" : "replaced";
            QTest::addRow("full disk, %s", where) << ENOSPC << inPlace << WriteFailure::NoSpace;
            QTest::addRow("quota, %s", where) << EDQUOT << inPlace << WriteFailure::NoSpace;
            QTest::addRow("input/output error, %s", where) << EIO << inPlace << WriteFailure::Other;
            // EINVAL counts as success: this row expects None and the new content on disk.
            QTest::addRow("no sync on this file system, %s", where) << EINVAL << inPlace << WriteFailure::None;
        }
    }
    void aFailingSyncKeepsTheOldFile()
    {
        QFETCH(int, error);
        QFETCH(bool, inPlace);
        QFETCH(WriteFailure, failure);
        const QByteArray old(3000, 'o');
        const QByteArray content(5000, 'n');
        FaultyFolder folder(Fault::ReadOnlyFile, QStringLiteral("corp.nte"), old);
        // This fault needs no root, so it is required rather than skipped.
        QVERIFY(folder.available());
        QVERIFY(QFile::setPermissions(folder.filePath(), QFile::ReadOwner | QFile::WriteOwner));
        const QStringList before = folder.entries();
        if (inPlace)
            QVERIFY(closeFolderKeepingFile(folder));
        int syncs = 0;
        // While failingSync lives, each sync the write makes runs this lambda, which counts the
        // call and returns the row's error number.
        const WholeFile::ScopedSync failingSync([error, &syncs](int) {
            ++syncs;
            return error;
        });
        WriteFailure result = WriteFailure::Other;
        const bool written = WholeFile::write(folder.filePath(), content, &result);
        openAgain(folder);
        // Success is expected exactly when the row's reason is None.
        QCOMPARE(written, failure == WriteFailure::None);
        QCOMPARE(result, failure);
        QCOMPARE(folder.bytes(), std::optional<QByteArray>(written ? content : old));
        QCOMPARE(folder.entries(), before);
        // Exactly one sync per write, whether the file is replaced or rewritten in place.
        QCOMPARE(syncs, 1);
    }

    // A new file in a folder the user may not add to: refused when its temporary file is made.
    void aNewFileInAClosedFolderIsRefused()
    {
        FaultyFolder folder(Fault::NoPermission, QStringLiteral("a.VQC"), "old");
        if (!folder.available())
            QSKIP("needs root to act as another user");
        WriteFailure failure = WriteFailure::None;
        const bool written = WholeFile::write(folder.folder() + QStringLiteral("/new.VQC"), "new", &failure);
        folder.release();
        QVERIFY(!written);
        // The refusal shows as NoPermission, and the folder still holds only the original file.
        QCOMPARE(failure, WriteFailure::NoPermission);
        QCOMPARE(folder.entries(), QStringList{"a.VQC"});
    }

    void systemErrorsHaveTheirKind_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<WriteFailure>("failure");
        QTest::newRow("no space") << ENOSPC << WriteFailure::NoSpace;
        QTest::newRow("quota") << EDQUOT << WriteFailure::NoSpace;
        QTest::newRow("permission") << EACCES << WriteFailure::NoPermission;
        QTest::newRow("not permitted") << EPERM << WriteFailure::NoPermission;
        QTest::newRow("no such folder") << ENOENT << WriteFailure::NoFolder;
        QTest::newRow("a file where a folder should be") << ENOTDIR << WriteFailure::NoFolder;
        QTest::newRow("read-only file system") << EROFS << WriteFailure::ReadOnly;
        QTest::newRow("too many files") << EMFILE << WriteFailure::Other;
        QTest::newRow("input/output error") << EIO << WriteFailure::Other;
        // A code of 0 falls to Other, like any error without a kind of its own.
        QTest::newRow("no error number left") << 0 << WriteFailure::Other;
    }
    void systemErrorsHaveTheirKind()
    {
        QFETCH(int, code);
        QFETCH(WriteFailure, failure);
        QCOMPARE(WriteFailureOfError(code), failure);
    }

    // A file that could not be rewritten stays as it was, unless its folder is gone with it.
    void rewriteFailureMessages_data()
    {
        QTest::addColumn<WriteFailure>("failure");
        QTest::addColumn<QString>("message");
        QTest::newRow("full disk") << WriteFailure::NoSpace
                                   << QStringLiteral("无法写入文件 /shop/price.nte，这个文件保持原样。\n原因：磁盘空间不足。");
        QTest::newRow("other") << WriteFailure::Other
                               << QStringLiteral("无法写入文件 /shop/price.nte，这个文件保持原样。\n原因：写入时出错。");
        // Only a vanished folder changes the wording: the file cannot stay as it was, so the
        // message names the folder instead of giving a reason.
        QTest::newRow("folder gone") << WriteFailure::NoFolder
                                     << QStringLiteral("无法写入文件 /shop/price.nte：它所在的文件夹 /shop 已不存在。");
    }
    void rewriteFailureMessages()
    {
        QFETCH(WriteFailure, failure);
        QFETCH(QString, message);
        QCOMPARE(RewriteFailureMessage(QStringLiteral("/shop/price.nte"), failure), message);
    }

    void emptyPathFails()
    {
        WriteFailure failure = WriteFailure::None;
        // An empty path writes nothing and reports Other rather than a permission or folder fault.
        QVERIFY(!WholeFile::write(QString(), "x", &failure));
        QCOMPARE(failure, WriteFailure::Other);
    }

    // Reading gives the bytes of a regular file within the limit, and nothing for anything else.
    void readTakesOnlyARegularFileWithinItsLimit_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("read");
        QTest::newRow("regular file") << "file" << WholeFile::AnySize << true;
        // The file holds 5 bytes, so a limit of 5 reads it and a limit of 4 gives nothing.
        QTest::newRow("exactly at the limit") << "file" << qint64(5) << true;
        QTest::newRow("beyond the limit") << "file" << qint64(4) << false;
        QTest::newRow("missing") << "missing" << WholeFile::AnySize << false;
        QTest::newRow("a folder") << "folder" << WholeFile::AnySize << false;
        // Opening a FIFO for reading with no writer would block, so it has to be turned away by
        // its kind.
        QTest::newRow("a pipe, which would block") << "pipe" << WholeFile::AnySize << false;
        // /dev/zero has no end, so with AnySize only a check of the file's kind keeps the read
        // from going on indefinitely.
        QTest::newRow("a device that never ends") << "device" << WholeFile::AnySize << false;
    }
    void readTakesOnlyARegularFileWithinItsLimit()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, limit);
        QFETCH(bool, read);
        QTemporaryDir dir;
        QString path = dir.filePath("x");
        if (kind == "file") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("12345") == 5);
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == "pipe") {
            // A FIFO readable and writable by the owner only, made where the regular file would
            // be.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == "device") {
            // The path is replaced, so the temporary x is never created in this row.
            path = "/dev/zero";
        }
        const std::optional<QByteArray> bytes = WholeFile::read(path, limit);
        QCOMPARE(bytes.has_value(), read);
        if (read)
            QCOMPARE(*bytes, QByteArray("12345"));
    }

    // A file whose stated size is not its length (the kernel's files state 0) is read to its end,
    // within the limit all the same.
    void readGoesOnPastTheStatedSize()
    {
        const QString path = QStringLiteral("/proc/self/cmdline");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray whole = file.readAll();
        // At least two bytes, so the limit of one less below is still positive.
        QVERIFY(whole.size() > 1);
        QCOMPARE(WholeFile::read(path), std::optional<QByteArray>(whole));
        QCOMPARE(WholeFile::read(path, whole.size()), std::optional<QByteArray>(whole));
        // One byte under the real length fails, although the stated size is 0.
        QVERIFY(!WholeFile::read(path, whole.size() - 1));
    }

    void everyFailureHasAChinesePhrase()
    {
        QStringList phrases;
        for (const WriteFailure failure : {WriteFailure::ReadOnly, WriteFailure::NoSpace, WriteFailure::NoFolder,
                                           WriteFailure::NoPermission, WriteFailure::Other}) {
            const QString phrase = WriteFailureText(failure);
            QVERIFY(!phrase.isEmpty());
            // No ASCII letter may appear, so no English word is left in a phrase; code points
            // below 0x80 are ASCII.
            QVERIFY2(std::none_of(phrase.cbegin(), phrase.cend(), [](QChar c) { return c.isLetter() && c.unicode() < 0x80; }),
                     qPrintable(phrase));
            // The phrases must differ so each reason can be told apart.
            QVERIFY(!phrases.contains(phrase));
            phrases.append(phrase);
        }
    }

private:
    // The folder no longer takes new files, the file stays writable: as root by acting as another
    // user who owns the file, otherwise by the folder's mode.
    static bool closeFolderKeepingFile(const FaultyFolder &folder)
    {
        // Without root, removing the folder's write bit is enough, since the owner keeps write
        // access to the file itself.
        if (::geteuid() != 0)
            return QFile::setPermissions(folder.folder(), QFile::ReadOwner | QFile::ExeOwner);
        // Root is about to become another user, who needs read and search access to the parent and
        // the folder to reach the file.
        const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
            | QFile::ExeOther;
        return QFile::setPermissions(QFileInfo(folder.folder()).absolutePath(), open)
            && QFile::setPermissions(folder.folder(), open)
            && ::chown(qPrintable(folder.filePath()), FaultyFolder::OtherUser, FaultyFolder::OtherUser) == 0
            && ::setresgid(FaultyFolder::OtherUser, FaultyFolder::OtherUser, 0) == 0
            && ::setresuid(FaultyFolder::OtherUser, FaultyFolder::OtherUser, 0) == 0;
    }

    static void openAgain(const FaultyFolder &folder)
    {
        uid_t real, effective, saved;
        ::getresuid(&real, &effective, &saved);
        // A saved id of 0 means closeFolderKeepingFile switched users.
        if (saved == 0) {
            ::setresuid(0, 0, 0);
            ::setresgid(0, 0, 0);
        } else {
            // Without root, the folder's write bit is given back.
            QFile::setPermissions(folder.folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
};

QTEST_GUILESS_MAIN(tst_wholefile)
#include "tst_wholefile.moc"
