/*
 * Drives TabLayout's pure functions without widgets. layout() takes the alignment, strip size,
 * per-tab widths and first visible tab. It returns the body rectangle, per-tab rectangles and
 * corners indexed by tab number from 1, the visible range and scroll flags. placeScrollPanel
 * places the scroll buttons' panel, and autoTabWidth sizes a tab. The metatype declarations and
 * toString overloads let rects, width lists and placements be table columns and print readably on
 * failure. Rows give exact rectangles: top tabs start 2 in and sit 2 apart, side tabs 1 apart.
 */
#include "controls/tabstrip/tablayout.h"

#include <QTest>

using namespace TabLayout;
using Gdi::Rect;

Q_DECLARE_METATYPE(Gdi::Rect)
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<Gdi::Rect>)
Q_DECLARE_METATYPE(TabLayout::Placement)

namespace QTest {
// QTest calls these to print values after a failed QCOMPARE and frees the string with delete[],
// which is why the text is handed over through qstrdup.
template <> char *toString(const Gdi::Rect &r)
{
    return qstrdup(QByteArray::number(r.left) + ", " + QByteArray::number(r.top) + ", "
                   + QByteArray::number(r.right) + ", " + QByteArray::number(r.bottom));
}
template <> char *toString(const TabLayout::Placement &p)
{
    return qstrdup(QByteArray::number(p.left) + ", " + QByteArray::number(p.top) + " "
                   + QByteArray::number(p.width) + " x " + QByteArray::number(p.height));
}
} // namespace QTest

class tst_tablayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tabs_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<std::vector<int>>("widths");
        QTest::addColumn<int>("firstVisible");
        QTest::addColumn<bool>("overflow");
        QTest::addColumn<int>("expectedFirst");
        QTest::addColumn<int>("expectedLast");
        QTest::addColumn<Rect>("body");
        QTest::addColumn<std::vector<Rect>>("rects");  // rects of firstVisible..lastVisible

        // Three 120-wide tabs from x 2 with 2-pixel gaps end at 366; the body starts under the
        // 22-pixel tab row.
        QTest::newRow("top, three fit") << int(AlignTop) << 400 << 200 << std::vector{120, 120, 120} << 1
            << false << 1 << 3 << Rect{0, 22, 400, 200}
            << std::vector<Rect>{{2, 2, 122, 22}, {124, 2, 244, 22}, {246, 2, 366, 22}};
        // The needed width, 366 plus the 2-pixel margin = 368, equals the width and still counts
        // as fitting.
        QTest::newRow("top, needed width equals width") << int(AlignTop) << 368 << 200
            << std::vector{120, 120, 120} << 1 << false << 1 << 3 << Rect{0, 22, 368, 200}
            << std::vector<Rect>{{2, 2, 122, 22}, {124, 2, 244, 22}, {246, 2, 366, 22}};
        // Four tabs need 490 > 400, so overflow is set. The third ends at 366 and is still listed
        // as visible, although the top scroll panel starts at 360.
        QTest::newRow("top, four overflow: third passes under the panel") << int(AlignTop) << 400 << 200
            << std::vector{120, 120, 120, 120} << 1 << true << 1 << 3 << Rect{0, 22, 400, 200}
            << std::vector<Rect>{{2, 2, 122, 22}, {124, 2, 244, 22}, {246, 2, 366, 22}};
        // Tabs 3 and 4 restart at x 2 and need only 246 pixels, yet overflow stays set, reflecting
        // all four tabs rather than only those shown.
        QTest::newRow("top, scrolled by two, the rest fits") << int(AlignTop) << 400 << 200
            << std::vector{120, 120, 120, 120} << 3 << true << 3 << 4 << Rect{0, 22, 400, 200}
            << std::vector<Rect>{{2, 2, 122, 22}, {124, 2, 244, 22}};
        // Two 60-wide tabs fit in full, so the requested first visible 2 is reset to 1 and
        // overflow is cleared.
        QTest::newRow("top, scrolled but everything fits again") << int(AlignTop) << 400 << 200
            << std::vector{60, 60} << 2 << false << 1 << 2 << Rect{0, 22, 400, 200}
            << std::vector<Rect>{{2, 2, 62, 22}, {64, 2, 124, 22}};
        // A first visible of 5, past the two tabs, is pulled back to the last tab. That tab starts
        // at x 2 although its 120 pixels overrun the 100-wide strip.
        QTest::newRow("top, scrolled past the last tab after a deletion") << int(AlignTop) << 100 << 200
            << std::vector{120, 120} << 5 << true << 2 << 2 << Rect{0, 22, 100, 200}
            << std::vector<Rect>{{2, 2, 122, 22}};
        // Bottom tabs run from y 176 to 198, 2 pixels above the body's end at 178 and 2 short of
        // the strip's bottom.
        QTest::newRow("bottom") << int(AlignBottom) << 400 << 200 << std::vector{74, 50} << 1
            << false << 1 << 2 << Rect{0, 0, 400, 178}
            << std::vector<Rect>{{2, 176, 76, 198}, {78, 176, 128, 198}};
        // Every side tab takes the widest width, 90, as its column: each rect spans x 2..90 and
        // the body starts at 90.
        QTest::newRow("left, widest tab sets the column") << int(AlignLeft) << 400 << 200
            << std::vector{60, 90, 40} << 1 << false << 1 << 3 << Rect{90, 0, 400, 200}
            << std::vector<Rect>{{2, 2, 90, 24}, {2, 25, 90, 47}, {2, 48, 90, 70}};
        QTest::newRow("left, narrow tabs: column of 20") << int(AlignLeft) << 400 << 200
            << std::vector{15, 12} << 1 << false << 1 << 2 << Rect{20, 0, 400, 200}
            << std::vector<Rect>{{2, 2, 20, 24}, {2, 25, 20, 47}};
        // On the right, the column of 90 sits at 310..398 and the body ends at 310.
        QTest::newRow("right") << int(AlignRight) << 400 << 200 << std::vector{60, 90} << 1 << false
            << 1 << 2 << Rect{0, 0, 310, 200}
            << std::vector<Rect>{{310, 2, 398, 24}, {310, 25, 398, 47}};
        // 2 + 6 x 23 = 140 > 120; panel top 120 - 46 = 74: 23, 46, 69, 92 > 74.
        QTest::newRow("left, overflow") << int(AlignLeft) << 300 << 120
            << std::vector{60, 60, 60, 60, 60, 60} << 1 << true << 1 << 4 << Rect{60, 0, 300, 120}
            << std::vector<Rect>{{2, 2, 60, 24}, {2, 25, 60, 47}, {2, 48, 60, 70}, {2, 71, 60, 93}};
        // With no tabs lastVisible is 0, below firstVisible, so no rects are expected.
        QTest::newRow("no tabs: only the body") << int(AlignTop) << 400 << 200 << std::vector<int>{}
            << 1 << false << 1 << 0 << Rect{0, 22, 400, 200} << std::vector<Rect>{};
        // The body takes the whole strip and tab 1 is left with a default Rect.
        QTest::newRow("alignment outside 0..3 lays out no tabs") << 7 << 400 << 200 << std::vector{60}
            << 1 << false << 1 << 1 << Rect{0, 0, 400, 200} << std::vector<Rect>{{}};
    }

    void tabs()
    {
        QFETCH(int, alignment);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(std::vector<int>, widths);
        QFETCH(int, firstVisible);
        QFETCH(bool, overflow);
        QFETCH(int, expectedFirst);
        QFETCH(int, expectedLast);
        QFETCH(Rect, body);
        QFETCH(std::vector<Rect>, rects);

        const Result r = layout({alignment, width, height, 22, widths, firstVisible, 0});
        QCOMPARE(r.overflow, overflow);
        QCOMPARE(r.firstVisible, expectedFirst);
        QCOMPARE(r.lastVisible, expectedLast);
        QCOMPARE(r.body, body);
        // The row's rect count must match the visible range, which also keeps the indexing below
        // inside the row's vector.
        QCOMPARE(qsizetype(rects.size()), qsizetype(expectedLast - expectedFirst + 1));
        for (int i = expectedFirst; i <= expectedLast; ++i) {
            // tabLeft and tabTop must agree with each rect's corner, so all three results are
            // checked together.
            QCOMPARE(r.tabRects[size_t(i)], rects[size_t(i - expectedFirst)]);
            QCOMPARE(r.tabLeft[size_t(i)], rects[size_t(i - expectedFirst)].left);
            QCOMPARE(r.tabTop[size_t(i)], rects[size_t(i - expectedFirst)].top);
        }
    }

    void scrollState_data()
    {
        QTest::addColumn<int>("firstVisible");
        QTest::addColumn<bool>("allFit");
        QTest::addColumn<bool>("rightHeld");
        // rightHeld is expected while a shown tab still passes under the panel, and allFit when
        // the tabs from firstVisible on fit.
        QTest::newRow("a tab still passes under the panel") << 1 << false << true;
        QTest::newRow("the rest fits") << 3 << true << false;
    }

    void scrollState()
    {
        QFETCH(int, firstVisible);
        QFETCH(bool, allFit);
        QFETCH(bool, rightHeld);
        const Result r = layout({AlignTop, 400, 200, 22, {120, 120, 120, 120}, firstVisible, 0});
        QVERIFY(r.scanned);
        QCOMPARE(r.allFit, allFit);
        QCOMPARE(r.rightHeld, rightHeld);
    }

    void lastTabAloneTooWide()
    {
        // Scrolled to the last tab, which alone passes under the panel: it stays the first and
        // last visible tab and a tab still passes under the panel.
        const Result r = layout({AlignTop, 200, 100, 22, {100, 300}, 2, 0});
        QVERIFY(r.overflow);
        QCOMPARE(r.firstVisible, 2);
        QCOMPARE(r.lastVisible, 2);
        QVERIFY(r.rightHeld);
        // The 300-wide tab keeps its full width, 2..302, beyond the 200-pixel strip.
        QCOMPARE(r.tabRects[2], (Rect{2, 2, 302, 22}));
    }

    void bottomItemHeight()
    {
        const Result r = layout({AlignBottom, 400, 200, 22, {60}, 1, 0});
        // Matches the bottom row above: a bottom tab ends at 198, 2 short of the 200-pixel height.
        QCOMPARE(r.tabBottom[1], 198);
    }

    void scrollPanel_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("tabHeight");
        QTest::addColumn<int>("maxTabWidth");
        QTest::addColumn<Placement>("panel");
        QTest::addColumn<Placement>("leftUp");
        QTest::addColumn<Placement>("rightDown");

        // The panel is tabHeight high and 2 x tabHeight - 4 wide, 40 for 22 and 56 for 30, at the
        // strip's right end: 400 - 40 = 360. Its two square buttons are tabHeight - 4 on a side, 2
        // in and 2 apart, placed relative to the panel.
        QTest::newRow("top") << int(AlignTop) << 400 << 200 << 22 << 0 << Placement{360, 0, 40, 22}
                             << Placement{2, 2, 18, 18} << Placement{22, 2, 18, 18};
        QTest::newRow("bottom") << int(AlignBottom) << 400 << 200 << 22 << 0
                                << Placement{360, 178, 40, 22} << Placement{2, 2, 18, 18}
                                << Placement{22, 2, 18, 18};
        QTest::newRow("top, tab height 30") << int(AlignTop) << 400 << 200 << 30 << 0
                                            << Placement{344, 0, 56, 30} << Placement{2, 2, 26, 26}
                                            << Placement{30, 2, 26, 26};
        // On the left, the panel spans the 90-pixel column at the bottom, 46 high, 300 - 46 = 254.
        // It holds buttons 86 wide (90 - 4) and 20 high, stacked at y 4 and 26.
        QTest::newRow("left") << int(AlignLeft) << 400 << 300 << 22 << 90 << Placement{0, 254, 90, 46}
                              << Placement{2, 4, 86, 20} << Placement{2, 26, 86, 20};
        QTest::newRow("right: panel runs past the edge") << int(AlignRight) << 400 << 300 << 22 << 90
                                                         << Placement{310, 254, 400, 46}
                                                         << Placement{2, 4, 86, 20}
                                                         << Placement{2, 26, 86, 20};
    }

    void scrollPanel()
    {
        QFETCH(int, alignment);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, tabHeight);
        QFETCH(int, maxTabWidth);
        QFETCH(Placement, panel);
        QFETCH(Placement, leftUp);
        QFETCH(Placement, rightDown);
        const ScrollPanel p = placeScrollPanel(alignment, width, height, tabHeight, maxTabWidth);
        QCOMPARE(p.panel, panel);
        QCOMPARE(p.leftUp, leftUp);
        QCOMPARE(p.rightDown, rightDown);
    }

    void autoWidth() { QCOMPARE(autoTabWidth(48, 16), 74); }
};

// The appless main creates no application object, since only plain values are laid out.
QTEST_APPLESS_MAIN(tst_tablayout)
#include "tst_tablayout.moc"
