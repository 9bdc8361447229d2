#include "app/datafilesize.h"
#include "platform/textfile.h"
#include "settings/manufacturerpage.h"
#include "support/oversizedfile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "settings/settingsfixture.h"

class tst_manufacturerpage : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    CorpNameTable m_table;

    QString path() const { return m_dir.filePath(QStringLiteral("corp.nte")); }

private Q_SLOTS:
    void init()
    {
        m_table = {};
        m_table[0] = QStringList{"Intel", "AMD"};
        m_table[1] = QStringList{};
        m_table[2] = QStringList{"华硕", "技嘉"};
        m_table[15] = QStringList{"a|b"};
        QFile::remove(path());
    }

    void theFirstShowStoresNothing()
    {
        ManufacturerPage page(m_table);
        QCOMPARE(page.intCorpKind(), -1);
        page.add(QStringLiteral("x")); // shown nowhere yet: not stored back
        page.ShowCorpList(0);
        QCOMPARE(page.intCorpKind(), 0);
        QCOMPARE(page.names()->stringList(), QStringList({"Intel", "AMD"}));
        QCOMPARE(m_table[0], QStringList({"Intel", "AMD"}));
    }

    void switchingStoresTheListBack()
    {
        ManufacturerPage page(m_table);
        page.ShowCorpList(0);
        page.add(QStringLiteral("VIA"));
        page.remove(0);
        page.ShowCorpList(1);
        QCOMPARE(m_table[0], QStringList({"AMD", "VIA"}));
        QVERIFY(page.names()->stringList().isEmpty()); // an empty row
        page.ShowCorpList(3);                          // an absent row shows as empty
        QVERIFY(page.names()->stringList().isEmpty());
        QVERIFY(!m_table[3]);
        page.add(QStringLiteral("金士顿"));
        page.ShowCorpList(0);
        QCOMPARE(m_table[3], QStringList({"金士顿"}));
    }

    void anEmptiedListIsNeverStoredBack()
    {
        ManufacturerPage page(m_table);
        page.ShowCorpList(2);
        QVERIFY(page.remove(1));
        QVERIFY(page.remove(0));
        QVERIFY(!page.remove(0));
        page.ShowCorpList(0);
        QCOMPARE(m_table[2], QStringList({"华硕", "技嘉"}));
        page.ShowCorpList(2);
        page.remove(0);
        page.remove(0);
        QVERIFY(page.SaveSysCorp(path()));
        QCOMPARE(m_table[2], QStringList({"华硕", "技嘉"}));
    }

    // 20 lines, each ending CR LF; absent and empty rows give empty lines; OK stores the shown list
    // first; "|" and line breaks inside a name are written as "｜" and a blank, which the table keeps.
    void corpFileHoldsExactlyTwentyLines()
    {
        ManufacturerPage page(m_table);
        page.ShowCorpList(0);
        page.add(QStringLiteral("V|I\r\nA"));
        QVERIFY(page.SaveSysCorp(path()));
        QByteArray expected = TextFile::encode(QStringLiteral("Intel|AMD|V｜I A\r\n\r\n华硕|技嘉\r\n"));
        for (int i = 3; i < 15; ++i)
            expected += "\r\n";
        expected += TextFile::encode(QStringLiteral("a｜b\r\n"));
        for (int i = 16; i < 20; ++i)
            expected += "\r\n";
        QCOMPARE(readBytes(path()), expected);
        QCOMPARE(expected.count("\r\n"), 20);
        QCOMPARE(m_table[0], QStringList({"Intel", "AMD", "V｜I A"}));
        QCOMPARE(m_table[15], QStringList({"a｜b"}));
        QCOMPARE(page.names()->stringList(), QStringList({"Intel", "AMD", "V｜I A"}));
    }

    // A corp.nte that could not be read as it stands is only rewritten after an edit on the page.
    void anUnreadableFileIsOnlyRewrittenAfterAnEdit()
    {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Intel|A\x81 \r\n");
        file.close();
        ManufacturerPage page(m_table);
        page.checkFile(path());
        page.ShowCorpList(0);
        page.ShowCorpList(2);
        QVERIFY(page.SaveSysCorp(path()));
        QCOMPARE(readBytes(path()), QByteArray("Intel|A\x81 \r\n"));
        page.add(QStringLiteral("微星"));
        QVERIFY(page.SaveSysCorp(path()));
        QCOMPARE(readBytes(path()).count("\r\n"), 20);
    }

    // So is a corp.nte past the bound of the catalogue files, which is not read.
    void aFilePastTheSizeLimitIsOnlyRewrittenAfterAnEdit()
    {
        QVERIFY(writeOversizedFile(path(), "Intel|AMD\r\n", DataFileSizeLimit + 1));
        ManufacturerPage page(m_table);
        page.checkFile(path());
        page.ShowCorpList(0);
        QVERIFY(page.SaveSysCorp(path()));
        QCOMPARE(QFileInfo(path()).size(), DataFileSizeLimit + 1);
    }
};

QTEST_GUILESS_MAIN(tst_manufacturerpage)
#include "tst_manufacturerpage.moc"
