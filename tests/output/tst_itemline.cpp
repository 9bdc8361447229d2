/*
 * Checks how a text report item line is put together: the column width of text, the blanks that
 * pad an item name, the price part, and the whole line with and without HTML escaping. One
 * ColumnCounter measures many texts in turn, and its results must not depend on what it measured
 * before.
 */
#include "output/itemline.h"

#include <QTest>

class tst_itemline : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void displayWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::newRow("ascii") << QStringLiteral("Intel P4") << 8;
        // The full-width colon counts two columns, so "CPU：" is five.
        QTest::newRow("full-width colon") << QStringLiteral("CPU：") << 5;
        QTest::newRow("example name") << QStringLiteral("CPU：Intel P4 2.4G") << 18;
        QTest::newRow("chinese") << QStringLiteral("主板：华硕 P4P800") << 17;
        // The tab counts two columns, making four for three characters.
        QTest::newRow("control char") << QStringLiteral("a\tb") << 4;
        // A character outside GBK counts one column; the surrogate pair counts two.
        QTest::newRow("not in GBK") << QStringLiteral("ก") << 1;
        QTest::newRow("surrogate pair") << QStringLiteral("😀") << 2;
    }
    void displayWidth()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        ItemLine::ColumnCounter columns;
        QCOMPARE(columns.displayWidth(text), width);
    }

    // A report measures all its lines with one counter: what it measured before must not change
    // the width of the next text.
    void oneCounterForManyTexts()
    {
        ItemLine::ColumnCounter columns;
        const QStringList texts{QStringLiteral("主板：华硕"), QStringLiteral("😀"), QStringLiteral("ab"),
                                QStringLiteral("ก"), QStringLiteral("a\tb"), QStringLiteral("CPU："),
                                QStringLiteral("😀主板")};
        for (const QString &text : texts) {
            ItemLine::ColumnCounter fresh;
            QCOMPARE(columns.displayWidth(text), fresh.displayWidth(text));
        }
    }

    void padding_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("blanks");
        // Names under 40 columns are padded out to 40, so 17 gets 23 blanks; names of 40 or more
        // get a single blank.
        QTest::newRow("17") << 17 << 23;
        QTest::newRow("38") << 38 << 2;
        QTest::newRow("39") << 39 << 1;
        QTest::newRow("40") << 40 << 1;
        QTest::newRow("44") << 44 << 1;
    }
    void padding()
    {
        QFETCH(int, width);
        QFETCH(int, blanks);
        // "CPU：" and a blank take 6 columns; the model fills the rest.
        const QString name = QStringLiteral("CPU： ") + QString(width - 6, QLatin1Char('x'));
        ItemLine::ColumnCounter columns;
        QCOMPARE(columns.displayWidth(name), width);
        QCOMPARE(ItemLine::PadItemName(name, columns), name + QString(blanks, QLatin1Char(' ')));
    }

    void pricePart_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("part");
        // The number read from the front of the price gets a leading blank and 元. Reading stops at
        // a comma, so "1,200" gives 1. A negative number shows its minus sign where the blank
        // would be, and zero, empty or no number give nothing.
        QTest::newRow("whole") << "1200" << QStringLiteral(" 1200元");
        QTest::newRow("fraction") << "1200.5" << QStringLiteral(" 1200.5元");
        QTest::newRow("digit grouping stops the number") << "1,200" << QStringLiteral(" 1元");
        QTest::newRow("negative") << "-5" << QStringLiteral("-5元");
        QTest::newRow("zero") << "0" << QString();
        QTest::newRow("empty") << "" << QString();
        QTest::newRow("no number") << "面议" << QString();
    }
    void pricePart()
    {
        QFETCH(QString, price);
        QFETCH(QString, part);
        QCOMPARE(ItemLine::pricePart(price), part);
    }

    void workedExample()
    {
        const PartRow cpu{QStringLiteral("Intel"), QStringLiteral("P4 2.4G"), QStringLiteral("一年"),
                          QStringLiteral("1"), QStringLiteral("1200")};
        ItemLine::ColumnCounter columns;
        // Index 0 is the CPU row; the name is 18 columns, so 22 blanks pad it to 40 before the
        // quantity and the price part.
        const QString line = ItemLine::build(0, cpu, columns);
        QCOMPARE(line, QStringLiteral("CPU：Intel P4 2.4G") + QString(22, QLatin1Char(' '))
                           + QStringLiteral("1    1200元"));
        // size counts characters, not columns: 17 for the name, 22 blanks and 10 for the quantity
        // and price.
        QCOMPARE(line.size(), 49);
    }

    void quantityAsTypedAndEscaping()
    {
        const PartRow row{QStringLiteral("A&B"), QStringLiteral("<x>"), QString(), QString(), QString()};
        ItemLine::ColumnCounter columns;
        // Index 3 is the memory row; the name is 13 columns and gets 27 blanks, and with no
        // quantity or price the line ends in three blanks.
        QCOMPARE(ItemLine::build(3, row, columns),
                 QStringLiteral("内存：A&B <x>") + QString(27, QLatin1Char(' ')) + QStringLiteral("   "));
        // Escaping changes only the text written, not the padding: the blanks stay at the count
        // the unescaped name needs.
        QCOMPARE(ItemLine::build(3, row, columns, true),
                 QStringLiteral("内存：A&amp;B &lt;x&gt;") + QString(27, QLatin1Char(' ')) + QStringLiteral("   "));
    }
};

QTEST_APPLESS_MAIN(tst_itemline)
#include "tst_itemline.moc"
