/*
 * Tests which places of a PriceCatalogTable category PriceListPlaces lists and in what order, and
 * how PriceTableModel turns those places into rows. The model reads a manufacturer from the
 * category's CorpNameTable row, and shows four columns plus a tooltip. Each test fills the
 * catalogue through addModel or by resizing cells. It then either calls PriceListPlaces directly
 * or wraps the tables in a PriceTableModel. That model lists nothing until showCategory picks a
 * category.
 */
#include "windows/pricetablemodel.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <memory>

namespace {

// Appends one {name, price, note} entry to category part, cell corp, so entries in a cell keep
// their append order.
void addModel(PriceCatalogTable &catalog, int part, int corp, const QString &name, qint16 price, const QString &note = {})
{
    catalog.append(part, corp, {name, price, note});
}

} // namespace

class tst_pricetablemodel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void placesInCatalogueOrderWithoutTheOtherCell()
    {
        auto catalog = std::make_unique<PriceCatalogTable>();
        // The entry in cell 50 gives no place, though cells 48 and 49 each give one.
        addModel(*catalog, 2, 50, QStringLiteral("unlisted"), 1);
        addModel(*catalog, 2, 49, QStringLiteral("fiftieth"), 2);
        addModel(*catalog, 2, 48, QStringLiteral("forty-ninth"), 3);
        addModel(*catalog, 2, 0, QStringLiteral("b"), 4);
        addModel(*catalog, 2, 0, QStringLiteral("a"), 5);
        addModel(*catalog, 3, 0, QStringLiteral("other category"), 6);
        // Places run by cell, then by position in the cell: cell 0's two entries come first
        // although appended after cells 48 to 50. Category 3's entry is absent.
        QCOMPARE(PriceListPlaces(*catalog, 2),
                 (QList<CatalogPlace>{{0, 0}, {0, 1}, {48, 0}, {49, 0}}));
        // Category 1 has no entries, and 20 and -1 are outside the table; each gives an empty
        // list.
        QVERIFY(PriceListPlaces(*catalog, 1).isEmpty());
        QVERIFY(PriceListPlaces(*catalog, 20).isEmpty());
        QVERIFY(PriceListPlaces(*catalog, -1).isEmpty());
    }

    void fullCategory()
    {
        auto catalog = std::make_unique<PriceCatalogTable>();
        // Resizes every cell of category 5 to CatalogModelCount entries without append, so the
        // count below is the category at its fullest.
        for (CatalogCorp &cell : (*catalog)[5].Corp)
            cell.Model.resize(CatalogModelCount);
        QCOMPARE(PriceListPlaces(*catalog, 5).size(), 50 * 101);
    }

    // A model is listed under the name whose pick in the designer finds its cell: a second entry
    // of a name is never picked, so a model filed there has no manufacturer to copy.
    void aManufacturerIsTheNameWhosePickFindsTheCell()
    {
        CorpNameTable corpNames;
        // Row 4 names the same manufacturer at positions 0 and 2.
        corpNames[4] = QStringList{QStringLiteral("三星"), QStringLiteral("希捷"), QStringLiteral("三星")};
        auto catalog = std::make_unique<PriceCatalogTable>();
        addModel(*catalog, 4, 0, QStringLiteral("990 PRO"), 899);
        addModel(*catalog, 4, 2, QStringLiteral("放错格子的型号"), 1);
        PriceTableModel model(corpNames, *catalog);
        model.showCategory(4);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.manufacturer(0), QStringLiteral("三星"));
        // The model in cell 2 is still listed as row 1, but its manufacturer is empty because the
        // name at position 2 repeats position 0.
        QCOMPARE(model.manufacturer(1), QString());
    }

    void rows()
    {
        CorpNameTable corpNames;
        corpNames[13] = QStringList{QStringLiteral("罗技"), QStringLiteral("雷蛇")};
        auto catalog = std::make_unique<PriceCatalogTable>();
        addModel(*catalog, 13, 1, QStringLiteral("炼狱蝰蛇 V3"), 299, QStringLiteral("有线"));
        addModel(*catalog, 13, 0, QStringLiteral("G502 HERO"), 249, QStringLiteral("主宰者"));
        addModel(*catalog, 13, 0, QStringLiteral("退款"), -5);
        // Cell 3 lies past the two names of row 13, so its rows show an empty manufacturer.
        addModel(*catalog, 13, 3, QStringLiteral("名字表变短了"), 9); // beyond the row's two names
        addModel(*catalog, 13, 1, QStringLiteral("毒蝰"), 129);

        PriceTableModel model(corpNames, *catalog);
        // Attached before showCategory, the tester reports through QtTest any broken model rule
        // during the later resets.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        model.showCategory(13);
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(model.columnCount(), 4);
        // Rows follow the places: cell 0 in append order, then cell 1, then cell 3. The price
        // column keeps a negative price as "-5", and an unset note shows as an empty string.
        const QStringList expected[] = {
            {"罗技", "G502 HERO", "249", "主宰者"},
            {"罗技", "退款", "-5", ""},
            {"雷蛇", "炼狱蝰蛇 V3", "299", "有线"},
            {"雷蛇", "毒蝰", "129", ""},
            {"", "名字表变短了", "9", ""},
        };
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 4; ++column)
                QCOMPARE(model.data(model.index(row, column)).toString(), expected[row][column]);
            // The model-name column's tooltip is the row's note.
            QCOMPARE(model.data(model.index(row, 1), Qt::ToolTipRole).toString(), expected[row][3]);
            QCOMPARE(model.manufacturer(row), expected[row][0]);
            QCOMPARE(model.modelName(row), expected[row][1]);
            QCOMPARE(model.price(row), expected[row][2]);
            QCOMPARE(model.note(row), expected[row][3]);
        }
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("品牌"));
        QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("备注"));

        // An absent or empty category lists nothing.
        model.showCategory(0);
        // Category 0 holds no entries in this catalogue, so the table empties while category()
        // still reports the choice.
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.category(), 0);
    }

    void namesAreReadWhenTheCategoryIsChosen()
    {
        CorpNameTable corpNames;
        corpNames[0] = QStringList{QStringLiteral("英特尔")};
        auto catalog = std::make_unique<PriceCatalogTable>();
        addModel(*catalog, 0, 0, QStringLiteral("i5"), 999);
        PriceTableModel model(corpNames, *catalog);
        model.showCategory(0);
        // Changing the names after showCategory leaves the shown manufacturer as it was; only the
        // next showCategory reads the new name.
        corpNames[0] = QStringList{QStringLiteral("Intel")};
        QCOMPARE(model.manufacturer(0), QStringLiteral("英特尔"));
        model.showCategory(0);
        QCOMPARE(model.manufacturer(0), QStringLiteral("Intel"));
    }
};

// Runs the slots under a core application without a GUI, since the model needs none.
QTEST_GUILESS_MAIN(tst_pricetablemodel)
#include "tst_pricetablemodel.moc"
