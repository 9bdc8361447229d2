#include "windows/tilehighlight.h"

#include <QTest>

// A pointer path is a list of places: a tile number, or -1 for the window's own surface.
class tst_tilehighlight : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void followsThePointer_data()
    {
        QTest::addColumn<QList<int>>("path");
        QTest::addColumn<int>("lit");               // the one lit tile afterwards, -1 for none
        QTest::addColumn<QList<int>>("lastChanges"); // what the last move changed
        QTest::newRow("onto a tile") << QList<int>{2} << 2 << QList<int>{2};
        QTest::newRow("from tile 2 to tile 5") << QList<int>{2, 5} << 5 << QList<int>{2, 5};
        QTest::newRow("again over the lit tile") << QList<int>{5, 5} << 5 << QList<int>{};
        QTest::newRow("onto the window clears") << QList<int>{2, -1} << -1 << QList<int>{2};
        QTest::newRow("window without a lit tile") << QList<int>{-1} << -1 << QList<int>{};
        QTest::newRow("back onto a tile") << QList<int>{7, -1, 0} << 0 << QList<int>{0};
    }
    void followsThePointer()
    {
        QFETCH(QList<int>, path);
        QFETCH(int, lit);
        QFETCH(QList<int>, lastChanges);
        TileHighlight tiles(8);
        QList<int> changes;
        for (int place : path)
            changes = place < 0 ? tiles.pointerOverWindow() : tiles.pointerOverTile(place);
        QCOMPARE(changes, lastChanges);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(tiles.color(i), i == lit ? Gdi::rgb(192, 255, 192) : Gdi::rgb(224, 240, 240));
    }
};

QTEST_MAIN(tst_tilehighlight)
#include "tst_tilehighlight.moc"
