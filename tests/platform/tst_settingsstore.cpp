#include "platform/settingsstore.h"
#include "support/faultyfolder.h"
#include "support/filereplacements.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

class tst_settingsstore : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::optional<SettingsStore::ScopedFilePath> m_settingsFile;

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QFile::remove(m_dir.filePath("Velquin.ini"));
        m_settingsFile.emplace(m_dir.filePath("Velquin.ini"));
    }

    void defaultFileUnderXdgConfig()
    {
        m_settingsFile.emplace(QString());
        QCOMPARE(SettingsStore::filePath(),
                 qEnvironmentVariable("XDG_CONFIG_HOME") + "/Velquin/Velquin.ini");
    }

    void absentKeyReadsAsDefault()
    {
        QCOMPARE(SettingsStore::GetSetting("Settings", "ShowSplash"), QString());
        QCOMPARE(SettingsStore::GetSetting("SetBJ", "Title", "default"), QString("default"));
        SettingsStore::SaveSetting("Settings", "ShowSplash", " 1");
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
        QVERIFY(!file.readAll().contains("secret-value"));
    }

    // Inside a batch the values read back at once; the file is written once, when the outermost
    // batch ends.
    void aBatchWritesTheFileOnceAtItsEnd()
    {
        SettingsStore::SaveSetting("BlogIt", "pass", "old");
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
            QCOMPARE(SettingsStore::GetSetting("Settings", "ShowSplash"), QString(" 1"));
            QCOMPARE(SettingsStore::GetSetting("BlogIt", "pass", "gone"), QString("gone"));
            QCOMPARE(writes.count(), 0);
        }
        QCOMPARE(writes.count(), 1);
        const QSettings written(SettingsStore::filePath(), QSettings::IniFormat);
        QCOMPARE(written.value("Settings/ShowSplash").toString(), QString(" 1"));
        QCOMPARE(written.value("SetBJ/A 0").toString(), QString("http://example.com/"));
        QVERIFY(!written.contains("BlogIt/pass"));
    }

    // A settings file that cannot be written stays as it was, byte for byte; the values are kept
    // for the run and the user is told once, also when the values were batched. (QSettings makes
    // a vanished folder again.)
    void aFaultKeepsTheFileAndTellsOnce_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("batched");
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
        const QByteArray old("[Settings]\nShowSplash=\" 1\"\n");
        FaultyFolder folder(fault, QStringLiteral("Velquin.ini"), old);
        if (!folder.available())
            QSKIP("this fault needs root (a mount or another user)");
        const SettingsStore::ScopedFilePath faultyFile(folder.filePath());
        QList<WriteFailure> notices;
        SettingsStore::setFailureNotice([&notices](WriteFailure failure) { notices << failure; });
        std::optional<SettingsStore::ScopedBatch> batch;
        if (batched)
            batch.emplace();
        const bool first = SettingsStore::SaveSetting("Settings", "ShowSplash", " 0");
        const bool second = SettingsStore::SaveSetting("Settings", "ShowDIYForm", QString(300, QChar(u'设')));
        const QString kept = SettingsStore::GetSetting("Settings", "ShowSplash");
        const bool third = SettingsStore::DeleteSetting("Settings", "ShowSplash");
        batch.reset(); // the batch is written here
        folder.release();
        SettingsStore::setFailureNotice({});

        QCOMPARE(kept, QStringLiteral(" 0"));
        QCOMPARE(SettingsStore::GetSetting("Settings", "ShowSplash", "absent"), QStringLiteral("absent"));
        QCOMPARE(SettingsStore::GetSetting("Settings", "ShowDIYForm"), QString(300, QChar(u'设')));
        if (fault == Fault::VanishedFolder) {
            QVERIFY(first && second && third);
            QVERIFY(notices.isEmpty());
            return;
        }
        QCOMPARE(first || second || third, batched); // a batch can only tell later
        QCOMPARE(notices.size(), 1);
        QCOMPARE(WriteFailureText(notices[0]), reason);
        QCOMPARE(folder.bytes(), std::optional<QByteArray>(old));
    }
};

QTEST_GUILESS_MAIN(tst_settingsstore)
#include "tst_settingsstore.moc"
