/*
 * Tests CatalogCorpCell, which maps a manufacturer name and a part to the catalogue cell holding
 * its models. The cell is the name's position in the part's row, up to position 50; any other case
 * has no cell. The whole-table and single-row forms are checked to agree. A last case checks that
 * the program's form looks names up in the table copied at start-up.
 */
#include "app/catalogcorpcell.h"

#include <QTest>

class tst_catalogcorpcell : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cellOfAName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("cell"); // -1: no cell, so no models
        QTest::newRow("first") << "Intel" << 0 << 0;
        QTest::newRow("second") << "AMD" << 0 << 1;
        QTest::newRow("first of two equal names") << "Intel" << 2 << 1;
        // Unlike FindCorpIndex, a name that is not listed gives no cell rather than 50.
        QTest::newRow("unlisted at start") << "VIA" << 0 << -1;
        QTest::newRow("letter case differs") << "intel" << 0 << -1;
        QTest::newRow("empty row") << "Intel" << 1 << -1;
        QTest::newRow("absent row") << "Intel" << 3 << -1;
        QTest::newRow("not a category") << "Intel" << 20 << -1;
        QTest::newRow("negative category") << "Intel" << -1 << -1;
        // Row 4 holds M0..M59. Position 50 maps to cell 50, and positions 51 and above have no
        // cell.
        QTest::newRow("position 50 shares cell 50") << "M50" << 4 << 50;
        QTest::newRow("position 51 has no cell") << "M51" << 4 << -1;
    }
    void cellOfAName()
    {
        QFETCH(QString, name);
        QFETCH(int, part);
        QFETCH(int, cell);
        CorpNameTable table;
        table[0] = QStringList{"Intel", "AMD"};
        table[1] = QStringList{};
        table[2] = QStringList{"", "Intel", "Intel"};
        QStringList many;
        for (int i = 0; i < 60; ++i)
            many << QStringLiteral("M%1").arg(i);
        table[4] = many;
        QCOMPARE(CatalogCorpCell(table, name, part).value_or(-1), cell);
        // The single-row form is only checked where the row exists.
        if (part >= 0 && part < PartCount && table[part]) // the same within the row
            QCOMPARE(CatalogCorpCell(*table[part], name).value_or(-1), cell);
    }

    // The program's lookup follows the table start-up loaded the catalogue with, not the edited one.
    void theProgramsCatalogueKeepsItsStartPositions()
    {
        CorpNames()[0] = QStringList{"Intel", "AMD"};
        CatalogCorpNames() = CorpNames();
        CorpNames()[0] = QStringList{"AMD", "Intel", "VIA"};
        // AMD stays at 1 and Intel at 0, as in the copied row. VIA, present only in the edited
        // row, has no cell.
        QCOMPARE(CatalogCorpCell(u"AMD", 0).value_or(-1), 1);
        QCOMPARE(CatalogCorpCell(u"Intel", 0).value_or(-1), 0);
        QCOMPARE(CatalogCorpCell(u"VIA", 0).value_or(-1), -1);
    }
};

QTEST_GUILESS_MAIN(tst_catalogcorpcell)
#include "tst_catalogcorpcell.moc"
