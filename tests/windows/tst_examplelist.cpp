/*
 * Checks the readers of the two list files kept beside the program. In the example list, each line
 * splits at '|' into a title, a file and a note. In the recommended hardware list, each line gives
 * an item, a product and a price. The Parse functions are given lines directly, and the Read
 * functions are given files written into a temporary folder.
 */
#include "app/datafilesize.h"
#include "platform/textfile.h"
#include "support/oversizedfile.h"
#include "windows/examplelist.h"
#include "windows/recommendlist.h"

#include <QTemporaryDir>
#include <QTest>

class tst_examplelist : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Sixty lines yield only rows 0 to 50: the reader stops at 51 entries, so 配置51 to 配置59 are
    // dropped.
    void sixtyLinesGiveFiftyOneEntries()
    {
        QStringList lines;
        for (int i = 0; i < 60; ++i)
            lines << QStringLiteral("配置%1|c%1.VQC|说明%1").arg(i);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("example.nte"));
        QVERIFY(TextFile::writeWhole(path, lines.join(QStringLiteral("\r\n"))));
        const QList<ExampleEntry> entries = ReadExampleList(path);
        QCOMPARE(entries.size(), 51);
        QCOMPARE(entries.first(), (ExampleEntry{"配置0", "c0.VQC", "说明0"}));
        QCOMPARE(entries.last(), (ExampleEntry{"配置50", "c50.VQC", "说明50"}));
    }

    void entries_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("note");
        QTest::newRow("three fields") << "办公|office.vqc|说明" << "办公" << "office.vqc" << "说明";
        QTest::newRow("fields after the third ignored") << "a|b|c|d" << "a" << "b" << "c";
        QTest::newRow("missing fields read empty") << "只有标题" << "只有标题" << "" << "";
        QTest::newRow("empty line is an entry") << "" << "" << "" << "";
    }

    void entries()
    {
        QFETCH(QString, line);
        QFETCH(QString, title);
        QFETCH(QString, file);
        QFETCH(QString, note);
        // The line under test sits between two other lines, so it must come out as exactly one
        // entry at index 1, even when it is empty.
        const QList<ExampleEntry> entries = ParseExampleList({QStringLiteral("first|f.VQC|n"), line, QStringLiteral("last")});
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries[1], (ExampleEntry{title, file, note}));
    }

    void missingFilesListNothing()
    {
        QVERIFY(ReadExampleList(QStringLiteral("/nonexistent/example.nte")).isEmpty());
        QVERIFY(ReadRecommendList(QStringLiteral("/nonexistent/recommend.nte")).isEmpty());
    }

    // Lists past the bound of the files beside the program are not read: the windows stay empty.
    void filesPastTheSizeLimitListNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.nte"));
        // The head is a valid line, so an empty result can only come from the size, which is one
        // byte past DataFileSizeLimit.
        QVERIFY(writeOversizedFile(path, TextFile::encode(QStringLiteral("办公|office.VQC|说明\r\n")),
                                   DataFileSizeLimit + 1));
        QVERIFY(ReadExampleList(path).isEmpty());
        QVERIFY(ReadRecommendList(path).isEmpty());
    }

    void recommendSkipsEmptyLines()
    {
        // Unlike the example list, this list drops blank lines. Six lines give three rows: the
        // missing price of 显卡 reads empty, and the fourth field of 内存 is ignored.
        const QList<RecommendRow> rows = ParseRecommendList(
            {QStringLiteral("处理器|锐龙 5 7500F|799"), QString(), QString(), QStringLiteral("显卡|RTX 4060"),
             QStringLiteral("内存|32G|599|多余"), QString()});
        QCOMPARE(rows, (QList<RecommendRow>{{"处理器", "锐龙 5 7500F", "799"},
                                            {"显卡", "RTX 4060", ""},
                                            {"内存", "32G", "599"}}));
    }
};

QTEST_GUILESS_MAIN(tst_examplelist)
#include "tst_examplelist.moc"
