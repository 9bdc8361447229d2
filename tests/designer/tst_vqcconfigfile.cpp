#include "designer/designermodel.h"
#include "designer/vqcconfigfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(PartRow)

namespace {

// Every row field different, so that a field written to the wrong place shows.
Configuration fullConfiguration(const QString &about)
{
    Configuration c;
    // Odd rows have warranty 三年 and even rows none. The quantity is i + 1 and the price is 100 × i
    // + 0.5, for example 100.5 for row 1.
    for (int i = 0; i < PartCount; ++i)
        c.rows[i] = {QStringLiteral("品牌%1").arg(i), QStringLiteral("型号 %1").arg(i), i % 2 ? QStringLiteral("三年") : QString(),
                     QString::number(i + 1), QString::number(100 * i + 0.5)};
    // Saving leaves this '|' as it is, because only row fields get the full-width bar.
    c.sellName = QStringLiteral("经销商|甲");
    c.sellerPhone = QStringLiteral("010-1234");
    c.ownName = QStringLiteral("客户");
    c.ownPhone = QStringLiteral("139");
    c.about = about;
    return c;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as no bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_vqcconfigfile : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    CorpNameTable m_corpNames;
    std::unique_ptr<PriceCatalogTable> m_catalog = std::make_unique<PriceCatalogTable>();

private Q_SLOTS:
    // Notes keep their CR LF breaks, a lone line feed and a '|' unchanged through save and read.
    void saveAndReopenGivesEveryField_data()
    {
        QTest::addColumn<QString>("about");
        QTest::newRow("no notes") << QString();
        QTest::newRow("one line") << QStringLiteral("备注");
        QTest::newRow("three lines") << QStringLiteral("一\r\n二\r\n三");
        QTest::newRow("final line break") << QStringLiteral("一\r\n二\r\n");
        QTest::newRow("lone line feed stays") << QStringLiteral("a\nb");
        QTest::newRow("bar stays") << QStringLiteral("a|b");
    }
    void saveAndReopenGivesEveryField()
    {
        QFETCH(QString, about);
        const QString path = m_dir.filePath(QStringLiteral("round.VQC"));
        DesignerModel model(m_corpNames, *m_catalog);
        Configuration written = fullConfiguration(about);
        written.rows[3].hardware = QStringLiteral("A|B");
        written.rows[4].price = QStringLiteral("1|2");
        model.setConfiguration(written);
        QVERIFY(model.SaveFile(path));

        Configuration expected = written;
        // A '|' in rows 3 and 4 would split the row line into more fields, so both are saved as
        // full-width bars.
        expected.rows[3].hardware = QStringLiteral("A｜B");
        expected.rows[4].price = QStringLiteral("1｜2");
        QCOMPARE(model.configuration(), expected); // the designer already shows "｜"
        const std::optional<Configuration> read = VQCConfigFile::Read(path);
        QVERIFY(read);
        QCOMPARE(*read, expected);
    }

    // A pasted line break must not split a line of the file and shift every later field.
    void lineBreaksInOneLineFieldsBecomeBlanks()
    {
        const QString path = m_dir.filePath(QStringLiteral("breaks.VQC"));
        DesignerModel model(m_corpNames, *m_catalog);
        Configuration written = fullConfiguration(QStringLiteral("一\r\n二"));
        written.rows[0].corp = QStringLiteral("Intel\r\nAMD");
        written.rows[5].price = QStringLiteral("1\r2");
        written.rows[6].hardware = QStringLiteral("a\r\r\nb\r");
        written.sellName = QStringLiteral("甲\r\n乙");
        written.ownPhone = QStringLiteral("1\n2"); // a lone line feed ends no line: kept
        model.setConfiguration(written);
        QVERIFY(model.SaveFile(path));

        Configuration expected = written;
        // Each CR LF pair becomes one blank and each other CR becomes one blank. So a, CR, CR LF,
        // b, CR gives "a", two blanks, "b" and a blank.
        expected.rows[0].corp = QStringLiteral("Intel AMD");
        expected.rows[5].price = QStringLiteral("1 2");
        expected.rows[6].hardware = QStringLiteral("a  b ");
        expected.sellName = QStringLiteral("甲 乙");
        QCOMPARE(model.configuration(), expected); // the designer shows what was written
        const std::optional<Configuration> read = VQCConfigFile::Read(path);
        QVERIFY(read);
        QCOMPARE(*read, expected);
    }

    // Only row 0's manufacturer and row 1's warranty are set. Every other row keeps the defaults,
    // warranty 一年 and quantity 1.
    void writtenBytes()
    {
        const QString path = m_dir.filePath(QStringLiteral("bytes.VQC"));
        DesignerModel model(m_corpNames, *m_catalog);
        model.setText(DesignerField::Corp, 0, QStringLiteral("英特尔"));
        model.setText(DesignerField::Matter, 1, QString());
        QVERIFY(model.SaveFile(path));
        QByteArray expected = "\xD3\xA2\xCC\xD8\xB6\xFB||\xD2\xBB\xC4\xEA|1|\r\n" // 英特尔||一年|1|
                              "|||1|\r\n";                                    // a cleared warranty
        for (int i = 2; i < PartCount; ++i)
            expected += "||\xD2\xBB\xC4\xEA|1|\r\n";
        expected += "\r\n\r\n\r\n\r\n\r\n"; // four empty dealer and customer lines, empty notes
        QCOMPARE(readBytes(path), expected);
        // A cleared warranty reads back empty, not as the default 一年.
        QCOMPARE(VQCConfigFile::Read(path)->rows[1].matter, QString());
    }

    void shortAndLongFiles_data()
    {
        // An empty or short file leaves the missing rows and fields empty. With 24 lines the
        // customer phone is L24, and every line from 25 on joins the notes with CR LF.
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<int>("filledRows");
        QTest::addColumn<QString>("ownPhone");
        QTest::addColumn<QString>("about");
        QTest::newRow("empty") << 0 << 0 << QString() << QString();
        QTest::newRow("ten lines") << 10 << 10 << QString() << QString();
        QTest::newRow("twenty-four") << 24 << 20 << "L24" << QString();
        QTest::newRow("twenty-five") << 25 << 20 << "L24" << "L25";
        QTest::newRow("long") << 28 << 20 << "L24" << "L25\r\nL26\r\nL27\r\nL28";
    }
    void shortAndLongFiles()
    {
        QFETCH(int, lineCount);
        QFETCH(int, filledRows);
        QFETCH(QString, ownPhone);
        QFETCH(QString, about);
        QStringList lines;
        // Row lines carry their line number as the quantity, and later lines are named L plus
        // their number, so each line shows where it lands.
        for (int n = 1; n <= lineCount; ++n)
            lines << (n <= PartCount ? QStringLiteral("c|m|w|%1|p").arg(n) : QStringLiteral("L%1").arg(n));
        const Configuration c = VQCConfigFile::Parse(lines);
        for (int i = 0; i < PartCount; ++i) {
            // Rows the file lacks stay fully empty, with no warranty and no quantity.
            const PartRow expected = i < filledRows ? PartRow{"c", "m", "w", QString::number(i + 1), "p"} : PartRow{};
            QCOMPARE(c.rows[i], expected);
        }
        QCOMPARE(c.ownPhone, ownPhone);
        QCOMPARE(c.about, about);
    }

    void rowFieldCounts_data()
    {
        // A row line with fewer than five fields leaves the rest empty. Fields past the fifth are
        // dropped, and a full-width bar does not split a field.
        QTest::addColumn<QString>("line");
        QTest::addColumn<PartRow>("row");
        QTest::newRow("three fields") << "a|b|c" << PartRow{"a", "b", "c", "", ""};
        QTest::newRow("seven fields") << "a|b|c|d|e|f|g" << PartRow{"a", "b", "c", "d", "e"};
        QTest::newRow("full-width bar stays") << "a｜b|m|w|1|2" << PartRow{"a｜b", "m", "w", "1", "2"};
    }
    void rowFieldCounts()
    {
        QFETCH(QString, line);
        QFETCH(PartRow, row);
        QCOMPARE(VQCConfigFile::Parse({line}).rows[0], row);
    }
};

QTEST_GUILESS_MAIN(tst_vqcconfigfile)
#include "tst_vqcconfigfile.moc"
