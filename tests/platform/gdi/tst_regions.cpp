#include "platform/gdi/regions.h"

#include <QTest>

using Gdi::polygonRegion;

namespace {

// The button's window shapes, W by H.
QRegion chamferLarge(int W, int H)
{
    return polygonRegion({{0, 2}, {2, 0}, {W - 3, 0}, {W, 3}, {W, H - 3}, {W - 3, H}, {4, H}, {0, H - 4}});
}

QRegion chamferSmall(int W, int H)
{
    return polygonRegion({{0, 1}, {1, 0}, {W - 1, 0}, {W, 1}, {W, H - 2}, {W - 2, H}, {2, H}, {0, H - 2}});
}

QRegion rounded(int W, int H)
{
    return Gdi::roundRectRegion({0, 0, W + 1, H + 1}, 18, 18);
}

// Whether the region holds the whole rectangle (QRegion::contains only asks for an overlap).
bool holdsAll(const QRegion &region, const QRect &rect)
{
    return (QRegion(rect) - region).isEmpty();
}

} // namespace

class tst_regions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rectanglePolygonIsRightAndBottomExclusive()
    {
        const QRegion r = polygonRegion({{0, 0}, {10, 0}, {10, 5}, {0, 5}});
        QCOMPARE(r, QRegion(0, 0, 10, 5));
        QCOMPARE(Gdi::rectRegion({2, 3, 12, 8}), QRegion(2, 3, 10, 5));
        QVERIFY(Gdi::rectRegion({5, 5, 5, 9}).isEmpty());
    }

    void slantedEdgesTakeThePixelsWhoseCornerIsInside()
    {
        // Crossings at 5, 3 1/3 and 1 2/3: a pixel whose top-left corner lies left of the edge.
        QRegion right = QRegion(0, 0, 5, 1) + QRegion(0, 1, 4, 1) + QRegion(0, 2, 2, 1);
        QCOMPARE(polygonRegion({{0, 0}, {5, 0}, {0, 3}}), right);
        // Mirrored into negative columns: crossings at -5, -3 1/3 and -1 2/3 on the left side.
        QRegion left = QRegion(-5, 0, 5, 1) + QRegion(-3, 1, 3, 1) + QRegion(-1, 2, 1, 1);
        QCOMPARE(polygonRegion({{-5, 0}, {0, 0}, {0, 3}}), left);
    }

    void alternateFillLeavesTheOverlapOut()
    {
        // A figure-of-two rectangles drawn as one outline: the inner square is crossed twice.
        const QRegion r = polygonRegion({{0, 0}, {6, 0}, {6, 6}, {2, 6}, {2, 2}, {4, 2}, {4, 4}, {0, 4}});
        QVERIFY(r.contains(QPoint(0, 0)));
        QVERIFY(!r.contains(QPoint(3, 3)));
        QVERIFY(r.contains(QPoint(5, 5)));
    }

    // The finished style-8 face: which corner pixels the region keeps and which it cuts.
    void largeChamferMatchesTheFinishedFace_data()
    {
        QTest::addColumn<int>("W");
        QTest::addColumn<int>("H");
        QTest::newRow("75 x 25") << 75 << 25;
        QTest::newRow("20 x 20 (smallest)") << 20 << 20;
        QTest::newRow("113 x 33") << 113 << 33;
    }
    void largeChamferMatchesTheFinishedFace()
    {
        QFETCH(int, W);
        QFETCH(int, H);
        const QRegion r = chamferLarge(W, H);
        const QList<QPoint> cut = {{0, 0}, {1, 0}, {0, 1}, {W - 3, 0}, {W - 2, 0}, {W - 1, 0},
                                   {W - 2, 1}, {W - 1, 1}, {W - 1, 2}, {0, H - 3}, {0, H - 2},
                                   {1, H - 2}, {0, H - 1}, {1, H - 1}, {2, H - 1}, {W - 2, H - 1},
                                   {W - 1, H - 1}, {W - 1, H - 2}};
        // Frame, shadow and corner-shadow pixels at the ends of their runs.
        const QList<QPoint> kept = {{2, 0}, {W - 4, 0}, {1, 1}, {W - 3, 1}, {0, 2}, {W - 2, 2},
                                    {W - 1, 3}, {0, H - 4}, {1, H - 3}, {W - 1, H - 3},
                                    {W - 1, H - 4}, {2, H - 2}, {W - 2, H - 2}, {W - 3, H - 2},
                                    {3, H - 1}, {W - 4, H - 1}, {W - 3, H - 1}};
        for (const QPoint &p : cut)
            QVERIFY2(!r.contains(p), qPrintable(QString("(%1, %2) kept").arg(p.x()).arg(p.y())));
        for (const QPoint &p : kept)
            QVERIFY2(r.contains(p), qPrintable(QString("(%1, %2) cut").arg(p.x()).arg(p.y())));
        QCOMPARE(r.boundingRect(), QRect(0, 0, W, H));
    }

    // Style 5: only the four outermost corner pixels lie outside; the eight beside them are painted.
    void smallChamferCutsOnlyTheCornerPixels()
    {
        const int W = 75, H = 25;
        const QRegion r = chamferSmall(W, H);
        for (const QPoint &p : QList<QPoint>{{0, 0}, {W - 1, 0}, {0, H - 1}, {W - 1, H - 1}})
            QVERIFY(!r.contains(p));
        for (const QPoint &p : QList<QPoint>{{0, 1}, {1, 0}, {1, H - 1}, {0, H - 2}, {W - 1, H - 2},
                                             {W - 2, H - 1}, {W - 2, 0}, {W - 1, 1}})
            QVERIFY(r.contains(p));
        QCOMPARE(r.boundingRect(), QRect(0, 0, W, H));
    }

    // Style 10: the region keeps every pixel inside the pill's outline and cuts the corners.
    void roundedShapeHoldsThePillOutline_data()
    {
        QTest::addColumn<int>("W");
        QTest::addColumn<int>("H");
        QTest::newRow("34 x 22 (the picture itself)") << 34 << 22;
        QTest::newRow("35 x 23") << 35 << 23;
        QTest::newRow("120 x 40") << 120 << 40;
    }
    void roundedShapeHoldsThePillOutline()
    {
        QFETCH(int, W);
        QFETCH(int, H);
        const QRegion r = rounded(W, H);
        QCOMPARE(r.boundingRect(), QRect(0, 0, W, H));
        // Where the outline begins and ends, rows 0..8 from the top and H-1..H-8 from the bottom;
        // the ends are given as W minus the number.
        const QList<int> topBegin = {6, 5, 3, 3, 2, 1, 1, 1, 0};
        const QList<int> topEnd = {8, 6, 5, 4, 3, 2, 2, 2, 1};
        const QList<int> bottomBegin = {5, 3, 2, 2, 1, 1, 0, 0};
        const QList<int> bottomEnd = {6, 5, 4, 3, 2, 2, 2, 1};
        auto holds = [&](int row, int first, int last) {
            QVERIFY2(holdsAll(r, QRect(first, row, last - first + 1, 1)),
                     qPrintable(QString("row %1 does not hold %2..%3").arg(row).arg(first).arg(last)));
        };
        for (int i = 0; i < topBegin.size(); ++i)
            holds(i, topBegin[i], W - topEnd[i]);
        for (int i = 0; i < bottomBegin.size(); ++i)
            holds(H - 1 - i, bottomBegin[i], W - bottomEnd[i]);
        // The white corners of the picture lie outside.
        for (const QPoint &p : QList<QPoint>{{0, 0}, {3, 0}, {0, 3}, {W - 1, 0}, {W - 4, 0}, {W - 1, 3},
                                             {0, H - 1}, {2, H - 1}, {0, H - 3}, {W - 1, H - 1},
                                             {W - 3, H - 1}, {W - 1, H - 3}})
            QVERIFY2(!r.contains(p), qPrintable(QString("(%1, %2) kept").arg(p.x()).arg(p.y())));
        // A straight side is whole.
        QVERIFY(holdsAll(r, QRect(0, 9, W, H - 18)));
    }

    void roundedRectangleWithoutCornersIsOneSmallerThanARectangle()
    {
        QCOMPARE(Gdi::roundRectRegion({0, 0, 11, 6}, 0, 0), QRegion(0, 0, 10, 5));
        QVERIFY(Gdi::roundRectRegion({0, 0, 1, 1}, 18, 18).isEmpty());
    }
};

QTEST_APPLESS_MAIN(tst_regions)
#include "tst_regions.moc"
