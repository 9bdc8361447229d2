/*
 * Checks that drawEdge paints up to two one-pixel rings, in system colours picked by the edge
 * flags, along the sides it is asked for. The test object holds a ScopedSystemColors on the
 * classic table for its whole life, so every colour below comes from that table. Each case draws
 * onto a small surface filled with paper and samples single pixels. It then compares them with the
 * table's shades or with paper.
 */
#include "platform/gdi/edge.h"
#include "platform/gdi/systemcolors.h"

#include <QTest>

using namespace Gdi;

namespace {

// A colour that is not in the table, so any pixel still equal to it was left untouched by
// drawEdge.
constexpr ColorRef paper = rgb(1, 2, 3);
// The classic table's shades.
constexpr ColorRef light = rgb(212, 208, 200);  // 3-D light
constexpr ColorRef dark = rgb(64, 64, 64);      // dark shadow
constexpr ColorRef white = rgb(255, 255, 255);  // button highlight
constexpr ColorRef shadow = rgb(128, 128, 128); // button shadow

} // namespace

class tst_edge : public QObject {
    Q_OBJECT
    const Gdi::ScopedSystemColors m_colours{Gdi::SystemColorSource::ClassicTable};

private Q_SLOTS:
    void initTestCase()
    {
        // Puts the table back to its own shades before any case runs; edgeFollowsTheSystemColours
        // edits one entry and restores it the same way.
        resetClassicTable();
    }

    // On (0, 0, 8, 6): the outer ring, the inner ring and the untouched middle.
    void ringsTakeTheirSystemColours_data()
    {
        QTest::addColumn<unsigned>("edge");
        QTest::addColumn<QList<ColorRef>>("outer"); // top, left, bottom, right, top-right, bottom-left
        QTest::addColumn<QList<ColorRef>>("inner"); // the same one pixel in
        // In every row the two corners in the list take the bottom and right colour, so the bottom
        // and right sides are drawn over the top and left at those corners.
        QTest::newRow("raised (5)") << unsigned(Edge::Raised)
                                    << QList<ColorRef>{light, light, dark, dark, dark, dark}
                                    << QList<ColorRef>{white, white, shadow, shadow, shadow, shadow};
        QTest::newRow("sunken (10)") << unsigned(Edge::Sunken)
                                     << QList<ColorRef>{shadow, shadow, white, white, white, white}
                                     << QList<ColorRef>{dark, dark, light, light, light, light};
        // With one ring flag only, that ring lands on the outermost pixels and the pixels one in
        // stay paper, as the inner list of this row and the next shows.
        QTest::newRow("inner raised only (4)")
            << unsigned(Edge::RaisedInner)
            << QList<ColorRef>{white, white, shadow, shadow, shadow, shadow}
            << QList<ColorRef>{paper, paper, paper, paper, paper, paper};
        QTest::newRow("outer sunken only (2)")
            << unsigned(Edge::SunkenOuter)
            << QList<ColorRef>{shadow, shadow, white, white, white, white}
            << QList<ColorRef>{paper, paper, paper, paper, paper, paper};
    }
    void ringsTakeTheirSystemColours()
    {
        QFETCH(unsigned, edge);
        QFETCH(QList<ColorRef>, outer);
        QFETCH(QList<ColorRef>, inner);
        QImage image = makeSurface(8, 6, paper);
        DeviceContext dc(image);
        drawEdge(dc, {0, 0, 8, 6}, edge, EdgeSide::All);
        // ring(k) samples the middle of each side k pixels in. For k = 0 on the 8 by 6 surface
        // that is (3, 0), (0, 3), (3, 5) and (7, 3), then the corners (7, 0) and (0, 5).
        auto ring = [&](int k) {
            return QList<ColorRef>{dc.pixel(3, k), dc.pixel(k, 3), dc.pixel(3, 5 - k),
                                   dc.pixel(7 - k, 3), dc.pixel(7 - k, k), dc.pixel(k, 5 - k)};
        };
        QCOMPARE(ring(0), outer);
        QCOMPARE(ring(1), inner);
        // The top-left corner takes the top colour and the bottom-right corner the bottom colour.
        QCOMPARE(dc.pixel(0, 0), outer[0]);
        QCOMPARE(dc.pixel(7, 5), outer[2]);
        // Two pixels in from the sides lies inside both rings, so these stay paper.
        QCOMPARE(dc.pixel(3, 2), paper);
        QCOMPARE(dc.pixel(4, 3), paper);
    }

    void onlyTheSidesAsked()
    {
        QImage image = makeSurface(6, 6, paper);
        DeviceContext dc(image);
        drawEdge(dc, {0, 0, 6, 6}, Edge::Raised, EdgeSide::Left | EdgeSide::Top);
        QCOMPARE(dc.pixel(5, 0), light);  // the top runs the full width
        QCOMPARE(dc.pixel(0, 5), light);
        // The right column and the bottom row were not asked for, so they keep paper even though
        // the top and left lines reach them.
        QCOMPARE(dc.pixel(5, 3), paper);
        QCOMPARE(dc.pixel(3, 5), paper);
        QCOMPARE(dc.pixel(1, 1), white);  // the inner ring starts one in
        QCOMPARE(dc.pixel(5, 1), white);
    }

    void edgeFollowsTheSystemColours()
    {
        // The bottom-right corner of a raised edge takes the dark shadow, so it must show the
        // changed entry.
        setClassicColor(SystemColor::DarkShadow3D, rgb(9, 9, 9));
        QImage image = makeSurface(6, 6, paper);
        DeviceContext dc(image);
        drawEdge(dc, {0, 0, 6, 6}, Edge::Raised, EdgeSide::All);
        QCOMPARE(dc.pixel(5, 5), rgb(9, 9, 9));
        // Restores the table so that the edited entry does not reach later cases.
        resetClassicTable();
    }
};

// Runs the cases without creating an application object.
QTEST_APPLESS_MAIN(tst_edge)
#include "tst_edge.moc"
