/*
 * Tests FindCorpIndex, the manufacturer lookup over a CorpNameTable. It also tests that retain
 * stores its own copy of a text, and that the program's shared manufacturer and catalogue tables
 * start empty.
 */
#include "app/catalog.h"

#include <QTest>

#include <memory>

class tst_catalog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void findCorpIndex_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("index"); // -1: the row is absent
        QTest::newRow("first") << "Intel" << 0 << 0;
        QTest::newRow("second") << "AMD" << 0 << 1;
        // When a name appears twice in a row, the first position wins.
        QTest::newRow("first of two equal names") << "Intel" << 2 << 1;
        // An empty name matches an empty entry in the row.
        QTest::newRow("empty name listed") << "" << 2 << 0;
        // A name missing from a present row gives 50. This also holds when the name differs only
        // by letter case or a trailing blank. Only an absent row or a part outside the table gives
        // nothing.
        QTest::newRow("unlisted") << "VIA" << 0 << 50;
        QTest::newRow("letter case differs") << "intel" << 0 << 50;
        QTest::newRow("extra blank") << "Intel " << 0 << 50;
        QTest::newRow("empty row") << "Intel" << 1 << 50;
        QTest::newRow("absent row") << "Intel" << 3 << -1;
        QTest::newRow("not a category") << "Intel" << 20 << -1;
    }

    void findCorpIndex()
    {
        QFETCH(QString, name);
        QFETCH(int, part);
        QFETCH(int, index);
        CorpNameTable table;
        table[0] = QStringList{"Intel", "AMD"};
        table[1] = QStringList{};
        table[2] = QStringList{"", "Intel", "Intel"};
        const std::optional<qint16> found = FindCorpIndex(table, name, part);
        QCOMPARE(found ? int(*found) : -1, index);
    }

    void retainedTextIsTheTablesOwn()
    {
        auto table = std::make_unique<PriceCatalogTable>();
        QString text = QStringLiteral("Intel|i5");
        const QStringView kept = table->retain(text);
        // Changing and then clearing the caller's string leaves the kept view as it was, so retain
        // must hold its own copy.
        text[0] = u'X'; // the caller's own string changes, the kept one does not
        text.clear();
        QCOMPARE(kept, u"Intel|i5");
        // A null string is kept as an empty view.
        QCOMPARE(table->retain(QString()), QStringView());
    }

    void programTablesStartEmpty()
    {
        for (const CorpNameRow &row : CorpNames())
            QVERIFY(!row);
        for (const CatalogPart &part : PriceCatalog()) {
            for (const CatalogCorp &corp : part.Corp)
                QCOMPARE(corp.Count(), qint16(0));
        }
        // PriceCatalog returns the same object on each call.
        QCOMPARE(&PriceCatalog(), &PriceCatalog());
    }
};

QTEST_GUILESS_MAIN(tst_catalog)
#include "tst_catalog.moc"
