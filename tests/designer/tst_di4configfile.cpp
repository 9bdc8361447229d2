/*
 * Checks that DI4ConfigFile turns lines into a Configuration: four lines per part row (maker,
 * model, quantity, price), then dealer name and phone, owner name and phone, and the later lines
 * as notes. In these tests the warranty of every row comes out as 一年 whatever the input, and input
 * that stops early leaves the remaining fields empty. Read takes the same layout from a file of
 * raw bytes.
 */
#include "designer/di4configfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The lines of a full file: row i holds "c<i>", "m<i>", "<i+1>", "<100*i>".
QStringList fullLines()
{
    QStringList lines;
    for (int i = 0; i < PartCount; ++i)
        lines << QStringLiteral("c%1").arg(i) << QStringLiteral("m%1").arg(i) << QString::number(i + 1)
              << QString::number(100 * i);
    lines << QStringLiteral("经销商") << QStringLiteral("010-1") << QStringLiteral("客户") << QStringLiteral("139");
    return lines;
}

} // namespace

class tst_di4configfile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fullFile()
    {
        const Configuration c = DI4ConfigFile::Parse(fullLines() << QStringLiteral("第一行") << QStringLiteral("第二行"));
        // Row 19 traced: quantity 19 + 1 = 20 and price 100 * 19 = 1900; PartRow puts the warranty
        // third, though the lines have no warranty of their own.
        QCOMPARE(c.rows[19], (PartRow{"c19", "m19", QStringLiteral("一年"), "20", "1900"}));
        QCOMPARE(c.rows[0], (PartRow{"c0", "m0", QStringLiteral("一年"), "1", "0"}));
        QCOMPARE(c.sellName, QStringLiteral("经销商"));
        QCOMPARE(c.sellerPhone, QStringLiteral("010-1"));
        QCOMPARE(c.ownName, QStringLiteral("客户"));
        QCOMPARE(c.ownPhone, QStringLiteral("139"));
        // Each notes line gains a CRLF, the last one included.
        QCOMPARE(c.about, QStringLiteral("第一行\r\n第二行\r\n"));
    }

    void cutShort_data()
    {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<int>("filledRows");
        QTest::newRow("after line 40") << 40 << 10;
        // 14 lines are three full rows (12 lines) plus the maker and model of row 3, so row 3 is
        // half filled and the loop skips it except for its warranty.
        QTest::newRow("inside row 3") << 14 << 3;
        // With no lines the skipped row is row 0, and every other row must be blank.
        QTest::newRow("empty file") << 0 << 0;
    }
    void cutShort()
    {
        QFETCH(int, lineCount);
        QFETCH(int, filledRows);
        const Configuration c = DI4ConfigFile::Parse(fullLines().mid(0, lineCount));
        for (int i = 0; i < PartCount; ++i) {
            QCOMPARE(c.rows[i].matter, QStringLiteral("一年"));
            if (i < filledRows)
                QCOMPARE(c.rows[i].hardware, QStringLiteral("m%1").arg(i));
            else if (i > filledRows)
                QCOMPARE(c.rows[i], (PartRow{{}, {}, QStringLiteral("一年"), {}, {}}));
        }
        QVERIFY(c.sellName.isEmpty() && c.about.isEmpty());
    }

    void readsGbkFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("old.di4"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Four CRLF-ended lines written as raw bytes form one row; Read has to decode the first
        // line into the maker name compared below.
        file.write("\xd3\xa2\xcc\xd8\xb6\xfb\r\nP4 2.4G\r\n1\r\n1200\r\n");
        file.close();
        const std::optional<Configuration> c = DI4ConfigFile::Read(path);
        QVERIFY(c);
        QCOMPARE(c->rows[0], (PartRow{QStringLiteral("英特尔"), "P4 2.4G", QStringLiteral("一年"), "1", "1200"}));
        // A missing file yields an empty optional rather than an empty configuration.
        QVERIFY(!DI4ConfigFile::Read(dir.filePath(QStringLiteral("missing.di4"))));
    }
};

QTEST_APPLESS_MAIN(tst_di4configfile)
#include "tst_di4configfile.moc"
