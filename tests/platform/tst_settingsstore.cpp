/*
 * Checks SettingsStore, which keeps string values in named sections of an INI file whose path a
 * ScopedFilePath redirects. Saved values read back unchanged. A ScopedBatch defers writing the
 * file until the outermost batch ends. A failed write leaves the old file byte for byte, keeps the
 * new values in memory for the run and sends one WriteFailure notice. A file that is present but
 * refused, a pipe or one past DataFileSizeLimit, is named once through the refusal notice and
 * never written. init gives each test a fresh file.
 */
#include "platform/datafilesize.h"
#include "platform/settingsstore.h"
#include "platform/wholefile.h"
#include "support/faultyfolder.h"
#include "support/filereplacements.h"
#include "support/hangwatchdog.h"
#include "support/oversizedfile.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <optional>

#include <cerrno>

#include <sys/stat.h>

class tst_settingsstore : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Held in an optional so init can redirect anew for each test; emplace destroys the previous
    // scope before building the next.
    std::optional<SettingsStore::ScopedFilePath> m_settingsFile;

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // The temporary folder is shared by every test, so removing the file first gives each test
        // an empty store.
        QFile::remove(m_dir.filePath("Velquin.ini"));
        m_settingsFile.emplace(m_dir.filePath("Velquin.ini"));
    }

    void defaultFileUnderXdgConfig()
    {
        // The scope is given an empty path, and filePath is then expected to fall under
        // XDG_CONFIG_HOME.
        m_settingsFile.emplace(QString());
        QCOMPARE(SettingsStore::filePath(),
                 qEnvironmentVariable("XDG_CONFIG_HOME") + "/Velquin/Velquin.ini");
    }

    void absentKeyReadsAsDefault()
    {
        QCOMPARE(SettingsStore::GetSetting("Settings", "ShowSplash"), QString());
        QCOMPARE(SettingsStore::GetSetting("SetBJ", "Title", "default"), QString("default"));
        SettingsStore::SaveSetting("Settings", "ShowSplash", " 1");
        // Keys are looked up per section: ShowSplash saved under Settings is absent under SetBJ.
        QCOMPARE(SettingsStore::GetSetting("SetBJ", "ShowSplash", "x"), QString("x"));
    }

    void valuesKeptExactly_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("leading blank") << " 0";
        QTest::newRow("trailing blank") << "1 ";
        QTest::newRow("empty") << "";
        QTest::newRow("chinese") << QString::fromUtf8("电脑城 3 楼");
        QTest::newRow("comma") << "a, b";
        // INI separators, quotes, backslashes and Qt's @Variant( marker must read back as plain
        // text, not as INI syntax.
        QTest::newRow("ini syntax") << "x=1; [s] \"q\" \\ @Variant(";
        QTest::newRow("url") << "http://example.org/xmlrpc.php?a=1&b=2#x";
        QTest::newRow("line breaks") << "a\r\nb";
    }

    void valuesKeptExactly()
    {
        QFETCH(QString, value);
        SettingsStore::SaveSetting("BlogIt", "Value", value);
        QCOMPARE(SettingsStore::GetSetting("BlogIt", "Value", "absent"), value);
    }

    void sectionsAreApart()
    {
        SettingsStore::SaveSetting("Settings", "Key", "s");
        SettingsStore::SaveSetting("SetBJ", "Key", "b");
        SettingsStore::SaveSetting("Settings", "Key", "s2");
        // The third save replaced only the Settings entry; the same key under SetBJ still holds b.
        QCOMPARE(SettingsStore::GetSetting("Settings", "Key"), QString("s2"));
        QCOMPARE(SettingsStore::GetSetting("SetBJ", "Key"), QString("b"));
        QVERIFY(QFile::exists(m_dir.filePath("Velquin.ini")));
    }

    void deletedKeyLeavesTheFile()
    {
        SettingsStore::SaveSetting("BlogIt", "user", "u");
        SettingsStore::SaveSetting("BlogIt", "pass", "secret-value");
        SettingsStore::DeleteSetting("BlogIt", "pass");
        SettingsStore::DeleteSetting("BlogIt", "absent");
        QCOMPARE(SettingsStore::GetSetting("BlogIt", "pass", "gone"), QString("gone"));
        QCOMPARE(SettingsStore::GetSetting("BlogIt", "user"), QString("u"));
        QFile file(m_dir.filePath("Velquin.ini"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Deleting removes the value from the file on disk as well as from GetSetting. Deleting an
        // absent key is accepted and changes nothing.
        QVERIFY(!file.readAll().contains("secret-value"));
    }

    // Inside a batch the values read back at once; the file is written once, when the outermost
    // batch ends.
    void aBatchWritesTheFileOnceAtItsEnd()
    {
        SettingsStore::SaveSetting("BlogIt", "pass", "old");
        // writes.count() is taken as the number of times the file was written. It must stay 0
        // until the outer batch ends.
        FileReplacements writes(SettingsStore::filePath());
        QVERIFY(writes.watching());
        {
            const SettingsStore::ScopedBatch batch;
            SettingsStore::SaveSetting("Settings", "ShowSplash", " 0");
            {
                const SettingsStore::ScopedBatch inner;
                SettingsStore::SaveSetting("SetBJ", "A 0", "http://example.com/");
                SettingsStore::DeleteSetting("BlogIt", "pass");
            }
            SettingsStore::SaveSetting("Settings", "ShowSplash", " 1");
            // Reads inside the batch see the pending values, including the deletion made in the
            // inner batch.
            QCOMPARE(SettingsStore::GetSetting("Settings", "ShowSplash"), QString(" 1"));
            QCOMPARE(SettingsStore::GetSetting("BlogIt", "pass", "gone"), QString("gone"));
            QCOMPARE(writes.count(), 0);
        }
        // Ending the inner batch wrote nothing; one write carries all four changes once the outer
        // batch ends.
        QCOMPARE(writes.count(), 1);
        const QSettings written(SettingsStore::filePath(), QSettings::IniFormat);
        QCOMPARE(written.value("Settings/ShowSplash").toString(), QString(" 1"));
        QCOMPARE(written.value("SetBJ/A 0").toString(), QString("http://example.com/"));
        QVERIFY(!written.contains("BlogIt/pass"));
    }

    // A settings file that cannot be written stays as it was, byte for byte; the values are kept
    // for the run and the user is told once, also when the values were batched. (A vanished
    // folder is made again. The file keeps a section the test leaves alone: a file emptied by the
    // removal of its last key would take no room even on a full disk.)
    void aFaultKeepsTheFileAndTellsOnce_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("batched");
        // Each fault runs twice: once with every call writing at once, and once inside a batch
        // that writes only when it ends.
        for (const FaultCase &c : faultCases()) {
            QTest::newRow(c.name) << c.fault << c.reason << false;
            QTest::addRow("%s, batched", c.name) << c.fault << c.reason << true;
        }
    }
    void aFaultKeepsTheFileAndTellsOnce()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, reason);
        QFETCH(bool, batched);
        const QByteArray old("[Settings]\nShowSplash=\" 1\"\n\n[SetBJ]\nIfYes=2\n");
        // FaultyFolder prepares the folder with this file and this fault; available() is false
        // where the fault cannot be arranged.
        FaultyFolder folder(fault, QStringLiteral("Velquin.ini"), old);
        if (!folder.available())
            QSKIP("this fault needs root (a mount or another user)");
        // Points the store at the faulty file for the rest of this test.
        const SettingsStore::ScopedFilePath faultyFile(folder.filePath());
        QList<WriteFailure> notices;
        SettingsStore::setFailureNotice([&notices](WriteFailure failure) { notices << failure; });
        std::optional<SettingsStore::ScopedBatch> batch;
        if (batched)
            batch.emplace();
        const bool first = SettingsStore::SaveSetting("Settings", "ShowSplash", " 0");
        // A long value of 300 non-ASCII characters is saved in the same failing state and must
        // still read back afterwards.
        const bool second = SettingsStore::SaveSetting("Settings", "ShowDIYForm", QString(300, QChar(u'设')));
        const QString kept = SettingsStore::GetSetting("Settings", "ShowSplash");
        const bool third = SettingsStore::DeleteSetting("Settings", "ShowSplash");
        batch.reset(); // the batch is written here
        folder.release();
        SettingsStore::setFailureNotice({});

        QCOMPARE(kept, QStringLiteral(" 0"));
        // ShowSplash was changed and then deleted, so it reads as absent even though the kept file
        // on disk still holds " 1": the values live in memory for the run.
        QCOMPARE(SettingsStore::GetSetting("Settings", "ShowSplash", "absent"), QStringLiteral("absent"));
        QCOMPARE(SettingsStore::GetSetting("Settings", "ShowDIYForm"), QString(300, QChar(u'设')));
        // For this fault the folder is made again, so each call returns true and no notice is
        // given.
        if (fault == Fault::VanishedFolder) {
            QVERIFY(first && second && third);
            QVERIFY(notices.isEmpty());
            return;
        }
        // Without a batch every call writes at once and returns false. With a batch, at least one
        // call reports success, because the failure is only found when the batch ends.
        QCOMPARE(first || second || third, batched); // a batch can only tell later
        // Three failing changes still produce a single notice.
        QCOMPARE(notices.size(), 1);
        QCOMPARE(WriteFailureText(notices[0]), reason);
        // The file must still hold exactly the original bytes.
        QCOMPARE(folder.bytes(), std::optional<QByteArray>(old));
    }

    // The new file reaches the disk before it replaces the old one: where the file system tells of
    // a full disk or quota only at the sync, the old file stays byte for byte, the value is kept
    // for the run and the reason is told once.
    void aFailingSyncKeepsTheFileAndTellsOnce_data()
    {
        QTest::addColumn<int>("error");
        QTest::newRow("full disk") << ENOSPC;
        QTest::newRow("quota") << EDQUOT;
    }
    void aFailingSyncKeepsTheFileAndTellsOnce()
    {
        QFETCH(int, error);
        QVERIFY(SettingsStore::SaveSetting("Settings", "ShowSplash", " 1"));
        // The bytes after a successful save are kept to compare against the file after the failing
        // saves.
        const std::optional<QByteArray> old = WholeFile::read(SettingsStore::filePath());
        QList<WriteFailure> notices;
        SettingsStore::setFailureNotice([&notices](WriteFailure failure) { notices << failure; });
        bool first = true;
        bool second = true;
        {
            // For as long as this scope lasts, the sync step is replaced by one that returns the
            // given errno.
            const WholeFile::ScopedSync failingSync([error](int) { return error; });
            first = SettingsStore::SaveSetting("Settings", "ShowSplash", " 0");
            second = SettingsStore::SaveSetting("SetBJ", "Title", "x");
        }
        SettingsStore::setFailureNotice({});

        QVERIFY(!first && !second);
        QCOMPARE(WholeFile::read(SettingsStore::filePath()), old);
        // ENOSPC and EDQUOT both map to NoSpace, and two failing saves give one notice.
        QCOMPARE(notices, QList<WriteFailure>{WriteFailure::NoSpace});
        QCOMPARE(SettingsStore::GetSetting("Settings", "ShowSplash"), QStringLiteral(" 0"));
        QCOMPARE(SettingsStore::GetSetting("SetBJ", "Title"), QStringLiteral("x"));
    }

    // A settings file that is there but is not read: a named pipe, which would block the program
    // before its first window, or a file past the size bound. It is named once, the settings read
    // as their defaults, the values set are kept for the run, and the file is never written over.
    void aFileThatIsNotReadIsNamedOnceAndKept_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("named pipe") << true;
        QTest::newRow("past the size bound") << false;
    }
    void aFileThatIsNotReadIsNamedOnceAndKept()
    {
        QFETCH(bool, pipe);
        const QString path = SettingsStore::filePath();
        // A FIFO at the settings path would block a reader waiting for a writer. The other case
        // writes a file one byte past DataFileSizeLimit, whose valid INI start must still not be
        // read.
        if (pipe)
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(writeOversizedFile(path, "[Settings]\nShowSplash=\" 0\"\n", DataFileSizeLimit + 1));
        struct stat before {};
        // lstat describes the entry itself, so inode, mode and size can be compared at the end to
        // show it was neither replaced nor changed.
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &before), 0);
        FileReplacements writes(path);
        QVERIFY(writes.watching());
        QStringList refused;
        QList<WriteFailure> failures;
        SettingsStore::setRefusalNotice([&refused](const QString &file) { refused << file; });
        SettingsStore::setFailureNotice([&failures](WriteFailure failure) { failures << failure; });
        QString first;
        bool saved = true;
        bool deleted = true;
        QString kept;
        {
            // The block gets ten seconds and a message; a read that blocks on the pipe would run
            // past that time.
            const HangWatchdog watchdog(std::chrono::seconds(10), "reading a settings file that is not read");
            // The refused file counts as empty, so the given default comes back.
            first = SettingsStore::GetSetting("Settings", "ShowSplash", "default");
            saved = SettingsStore::SaveSetting("Settings", "ShowSplash", " 1");
            kept = SettingsStore::GetSetting("Settings", "ShowSplash");
            {
                const SettingsStore::ScopedBatch batch;
                SettingsStore::SaveSetting("SetBJ", "Title", "x");
            }
            deleted = SettingsStore::DeleteSetting("BlogIt", "user");
        }
        SettingsStore::setRefusalNotice({});
        SettingsStore::setFailureNotice({});

        QCOMPARE(first, QStringLiteral("default"));
        // Saving and deleting return false because the file is never written, yet no WriteFailure
        // is sent: the refusal notice is the only one.
        QVERIFY(!saved && !deleted);
        QCOMPARE(kept, QStringLiteral(" 1"));
        QCOMPARE(SettingsStore::GetSetting("SetBJ", "Title"), QStringLiteral("x"));
        // The path is named exactly once across all five calls, the batch included.
        QCOMPARE(refused, QStringList{path});
        QVERIFY(failures.isEmpty());
        QCOMPARE(writes.count(), 0);
        struct stat after {};
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &after), 0);
        // Same inode, mode and size: the pipe or oversized file was neither written nor replaced.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_size, before.st_size);
    }
};

QTEST_GUILESS_MAIN(tst_settingsstore)
#include "tst_settingsstore.moc"
