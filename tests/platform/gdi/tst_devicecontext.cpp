/*
 * Checks Gdi::DeviceContext drawing into a QImage. Each test gets a block text engine from init
 * with 6 by 12 cells and a 5 by 10 block per glyph. The tests cover surface conversion, silent
 * no-ops on an empty image, and lines that omit their end point and clip at the edges. They cover
 * fills that exclude right and bottom, frames drawn inside versus an outline box one larger, and
 * invalid pixels outside. They also cover copies clipped on both sides, alpha-blended pictures,
 * text measuring, alignment, clipping and ellipsis, code-page replacement, and Qt's own text
 * engine.
 */
#include "support/blocktextengine.h"
#include "platform/gdi/devicecontext.h"
#include "platform/gdi/textformat.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QTest>

#include <algorithm>
#include <optional>

using Gdi::ColorRef;
using Gdi::DeviceContext;
using Gdi::Rect;
using Gdi::rgb;

using Pixels = QList<QPoint>;
Q_DECLARE_METATYPE(Gdi::Rect)

namespace {

constexpr ColorRef paper = rgb(255, 255, 255);
constexpr ColorRef ink = rgb(200, 0, 0);

// Every pixel of the image in `colour`, row by row.
Pixels pixelsIn(const QImage &image, ColorRef colour)
{
    // Scans rows in the outer loop, so points come out ordered by y, then x.
    Pixels found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == Gdi::toQRgb(colour))
                found.append(QPoint(x, y));
    return found;
}

Pixels sorted(Pixels p)
{
    // Same y-then-x order pixelsIn produces, so expected lists can be written in any order and
    // still compare equal.
    std::sort(p.begin(), p.end(), [](QPoint a, QPoint b) {
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    });
    return p;
}

Pixels rowOf(int y, int fromX, int toX)
{
    Pixels p;
    // Both ends inclusive: rowOf(5, 2, 9) gives 8 points.
    for (int x = fromX; x <= toX; ++x)
        p.append(QPoint(x, y));
    return p;
}

Pixels columnOf(int x, int fromY, int toY)
{
    Pixels p;
    for (int y = fromY; y <= toY; ++y)
        p.append(QPoint(x, y));
    return p;
}

} // namespace

class tst_devicecontext : public QObject {
    Q_OBJECT

    // The bounding box of everything in `colour`.
    static QRect inkBox(const QImage &image, ColorRef colour)
    {
        // A null QRect united with a 1 by 1 rect becomes that rect, so a colour absent from the
        // image gives a null box.
        QRect box;
        for (const QPoint &p : pixelsIn(image, colour))
            box |= QRect(p, QSize(1, 1));
        return box;
    }

    // Optional so init can install a fresh engine scope per test and cleanup or a test can replace
    // it.
    std::optional<Gdi::ScopedTextEngine> m_engine;

private Q_SLOTS:
    // Every glyph takes a 6 by 12 cell, so "ab" measures 12 by 12.
    void init() { m_engine.emplace(std::make_shared<Gdi::BlockTextEngine>(6, 12)); }
    void cleanup() { m_engine.reset(); }

    void surfaceIsThirtyTwoBitAtRatioOne()
    {
        // An indexed format and a ratio of 2, both of which the context is expected to replace.
        QImage image(5, 4, QImage::Format_Indexed8);
        image.setDevicePixelRatio(2.0);
        DeviceContext dc(image);
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(image.devicePixelRatio(), 1.0);
        dc.setPixel(1, 2, rgb(0x12, 0x34, 0x56));
        // The surface holds Qt's form of the colour; reading gives ours back.
        QCOMPARE(image.pixel(1, 2), qRgb(0x12, 0x34, 0x56));
        QCOMPARE(dc.pixel(1, 2), rgb(0x12, 0x34, 0x56));
    }

    // On a null image every call must do nothing, pixel must return InvalidColor, and the image
    // must stay null.
    void emptySurfaceTakesEveryCallQuietly()
    {
        QImage image;
        DeviceContext dc(image);
        dc.clear(ink);
        dc.fillRect({0, 0, 5, 5}, ink);
        dc.frameRect({0, 0, 5, 5}, ink);
        dc.line(0, 0, 5, 3, ink);
        dc.setPixel(0, 0, ink);
        dc.copyFrom(0, 0, 2, 2, Gdi::makeSurface(2, 2, ink));
        dc.drawPicture(0, 0, Gdi::makeSurface(2, 2, ink));
        Rect r{0, 0, 20, 20};
        // drawText takes the rect by reference, so it needs a modifiable variable.
        dc.drawText("ab", r, 0);
        QCOMPARE(dc.pixel(0, 0), Gdi::InvalidColor);
        QVERIFY(image.isNull());
    }

    void lineLeavesOutItsEndPoint_data()
    {
        QTest::addColumn<QLine>("line");
        QTest::addColumn<Pixels>("painted");
        // The end point is left out: (2,5)-(10,5) paints x 2 to 9; drawn leftwards it paints 10
        // down to 3.
        QTest::newRow("horizontal (2,5)-(10,5)") << QLine(2, 5, 10, 5) << rowOf(5, 2, 9);
        QTest::newRow("horizontal leftwards") << QLine(10, 5, 2, 5) << rowOf(5, 3, 10);
        QTest::newRow("one pixel") << QLine(4, 4, 5, 4) << Pixels{{4, 4}};
        QTest::newRow("one pixel leftwards") << QLine(4, 4, 3, 4) << Pixels{{4, 4}};
        QTest::newRow("vertical") << QLine(3, 1, 3, 6) << columnOf(3, 1, 5);
        QTest::newRow("vertical upwards") << QLine(3, 6, 3, 1) << columnOf(3, 2, 6);
        // Start equal to end paints nothing.
        QTest::newRow("no length") << QLine(3, 3, 3, 3) << Pixels{};
        QTest::newRow("45 down-right") << QLine(1, 1, 5, 5) << Pixels{{1, 1}, {2, 2}, {3, 3}, {4, 4}};
        QTest::newRow("45 up-right (shadow diagonal)")
            << QLine(6, 9, 10, 5) << Pixels{{6, 9}, {7, 8}, {8, 7}, {9, 6}};
        QTest::newRow("45 down-left") << QLine(9, 1, 6, 4) << Pixels{{9, 1}, {8, 2}, {7, 3}};
        QTest::newRow("45 up-left") << QLine(4, 4, 1, 1) << Pixels{{4, 4}, {3, 3}, {2, 2}};
        // Slope 2/5 rounds to nearest: x 1 gives 0.4 so y 0, x 2 gives 0.8 so y 1, x 4 gives 1.6
        // so y 2.
        QTest::newRow("shallow") << QLine(0, 0, 5, 2) << Pixels{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}};
        QTest::newRow("steep") << QLine(0, 0, 2, 5) << Pixels{{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}};
        // Slope 1/2 puts x 1 and x 3 exactly halfway (0.5 and 1.5); both round towards the start,
        // to y 0 and y 1.
        QTest::newRow("shallow, tie towards the start")
            << QLine(0, 0, 4, 2) << Pixels{{0, 0}, {1, 0}, {2, 1}, {3, 1}};
        // Both ends lie off the 16 by 16 surface, so the left-out end point is invisible and the
        // whole row 0 to 15 shows.
        QTest::newRow("clipped left and right") << QLine(-5, 3, 40, 3) << rowOf(3, 0, 15);
        QTest::newRow("clipped top and bottom") << QLine(7, -3, 7, 30) << columnOf(7, 0, 15);
        QTest::newRow("clipped, leftwards") << QLine(40, 3, -5, 3) << rowOf(3, 0, 15);
        QTest::newRow("clipped, upwards") << QLine(7, 30, 7, -3) << columnOf(7, 0, 15);
        QTest::newRow("diagonal leaving at the bottom right")
            << QLine(13, 13, 20, 20) << Pixels{{13, 13}, {14, 14}, {15, 15}};
        // Starting off-surface at (18,18), the first painted pixel is (15,15), and the end (12,12)
        // is left out.
        QTest::newRow("diagonal from outside, up-left")
            << QLine(18, 18, 12, 12) << Pixels{{15, 15}, {14, 14}, {13, 13}};
        QTest::newRow("diagonal through the corner")
            << QLine(-2, -2, 3, 3) << Pixels{{0, 0}, {1, 1}, {2, 2}};
        // Row -1 never meets the surface, so nothing is painted.
        QTest::newRow("entirely outside") << QLine(-9, -1, 20, -1) << Pixels{};
    }
    void lineLeavesOutItsEndPoint()
    {
        QFETCH(QLine, line);
        QFETCH(Pixels, painted);
        QImage image = Gdi::makeSurface(16, 16, paper);
        DeviceContext dc(image);
        dc.line(line.x1(), line.y1(), line.x2(), line.y2(), ink);
        QCOMPARE(pixelsIn(image, ink), sorted(painted));
    }

    void farAwayLineIsClippedQuickly()
    {
        QImage image = Gdi::makeSurface(16, 16, paper);
        DeviceContext dc(image);
        QElapsedTimer timer;
        timer.start();
        // Spans of four billion exceed the int range and would take far too long pixel by pixel.
        // The one-second bound and the (15,15) check together require clipping to the surface that
        // still lands on the true diagonal.
        dc.line(-2000000000, -2000000000, 2000000000, 2000000000, ink);
        dc.line(-2000000000, 1, 2000000000, 2, ink);
        QVERIFY(timer.elapsed() < 1000);
        QVERIFY(pixelsIn(image, ink).contains(QPoint(15, 15)));
    }

    void fillExcludesRightAndBottom_data()
    {
        QTest::addColumn<Rect>("rect");
        QTest::addColumn<int>("count");
        QTest::addColumn<QRect>("covered");
        // Right 3 and bottom 3 are excluded, so the rect covers 3 by 3 = 9 pixels.
        QTest::newRow("(0,0,3,3)") << Rect{0, 0, 3, 3} << 9 << QRect(0, 0, 3, 3);
        QTest::newRow("one pixel") << Rect{4, 5, 5, 6} << 1 << QRect(4, 5, 1, 1);
        QTest::newRow("clipped left and top") << Rect{-2, -3, 2, 1} << 2 << QRect(0, 0, 2, 1);
        // x 14 to 19 clips to 14 and 15, and y 13 to 29 to 13 to 15: 2 × 3 = 6 pixels.
        QTest::newRow("clipped right and bottom") << Rect{14, 13, 20, 30} << 6 << QRect(14, 13, 2, 3);
        QTest::newRow("covers everything") << Rect{-5, -5, 50, 50} << 256 << QRect(0, 0, 16, 16);
        QTest::newRow("empty") << Rect{3, 3, 3, 8} << 0 << QRect();
        // A reversed rect paints nothing; it is not swapped into order.
        QTest::newRow("reversed") << Rect{8, 8, 3, 3} << 0 << QRect();
        QTest::newRow("outside") << Rect{16, 0, 20, 4} << 0 << QRect();
    }
    void fillExcludesRightAndBottom()
    {
        QFETCH(Rect, rect);
        QFETCH(int, count);
        QFETCH(QRect, covered);
        QImage image = Gdi::makeSurface(16, 16, paper);
        DeviceContext dc(image);
        dc.fillRect(rect, ink);
        const Pixels painted = pixelsIn(image, ink);
        QCOMPARE(painted.size(), count);
        for (const QPoint &p : painted)
            QVERIFY(covered.contains(p));
    }

    void frameIsInsideWhileOutlineBoxIsOneLarger()
    {
        QImage framed = Gdi::makeSurface(8, 8, paper);
        // frameRect stays inside {1,1,5,4}: columns 1 and 4, rows 1 and 3.
        DeviceContext(framed).frameRect({1, 1, 5, 4}, ink);
        Pixels frame = rowOf(1, 1, 4) + rowOf(3, 1, 4) + Pixels{{1, 2}, {4, 2}};
        QCOMPARE(pixelsIn(framed, ink), sorted(frame));

        QImage boxed = Gdi::makeSurface(8, 8, paper);
        // outlineBox(1, 1, 4, 3) reaches x 1 + 4 = 5 and y 1 + 3 = 4 inclusive, one pixel beyond a
        // rect of that size.
        DeviceContext(boxed).outlineBox(1, 1, 4, 3, ink);
        Pixels box = rowOf(1, 1, 5) + rowOf(4, 1, 5) + Pixels{{1, 2}, {1, 3}, {5, 2}, {5, 3}};
        QCOMPARE(pixelsIn(boxed, ink), sorted(box));
    }

    void thinAndEmptyFrames_data()
    {
        QTest::addColumn<Rect>("rect");
        QTest::addColumn<Pixels>("painted");
        // A width of 1 makes left and right edges the same column, painted once.
        QTest::newRow("one column") << Rect{2, 1, 3, 4} << columnOf(2, 1, 3);
        QTest::newRow("one row") << Rect{1, 2, 4, 3} << rowOf(2, 1, 3);
        QTest::newRow("empty") << Rect{2, 2, 2, 6} << Pixels{};
        // The left and top edges at -1 fall off the surface; only the right column x 2 and bottom
        // row y 2 remain.
        QTest::newRow("clipped") << Rect{-1, -1, 3, 3} << Pixels{{2, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    }
    void thinAndEmptyFrames()
    {
        QFETCH(Rect, rect);
        QFETCH(Pixels, painted);
        QImage image = Gdi::makeSurface(8, 8, paper);
        DeviceContext(image).frameRect(rect, ink);
        QCOMPARE(pixelsIn(image, ink), sorted(painted));
    }

    void pixelsOutsideAreInvalidAndIgnored_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::newRow("left") << QPoint(-1, 2);
        QTest::newRow("top") << QPoint(2, -1);
        // x 4 equals the width, one past the last column.
        QTest::newRow("right") << QPoint(4, 2);
        QTest::newRow("bottom") << QPoint(2, 3);
    }
    void pixelsOutsideAreInvalidAndIgnored()
    {
        QFETCH(QPoint, at);
        QImage image = Gdi::makeSurface(4, 3, paper);
        DeviceContext dc(image);
        dc.setPixel(at.x(), at.y(), ink);
        QCOMPARE(dc.pixel(at.x(), at.y()), Gdi::InvalidColor);
        QVERIFY(pixelsIn(image, ink).isEmpty());
    }

    void copyClipsBothSides_data()
    {
        QTest::addColumn<QPoint>("dest");
        QTest::addColumn<QPoint>("src");
        QTest::addColumn<Pixels>("copied"); // destination pixels that took the source's colour
        QTest::newRow("inside") << QPoint(1, 1) << QPoint(0, 0) << Pixels{{1, 1}, {2, 1}, {1, 2}, {2, 2}};
        // Of a 2 by 2 copy placed at (-1,-1), only the source's bottom-right pixel lands, at
        // (0,0).
        QTest::newRow("destination off the left top") << QPoint(-1, -1) << QPoint(0, 0) << Pixels{{0, 0}};
        QTest::newRow("destination off the right bottom") << QPoint(5, 3) << QPoint(0, 0) << Pixels{{5, 3}};
        // Starting at (1,1) of a 2 by 2 source leaves one source pixel to copy.
        QTest::newRow("source partly outside") << QPoint(2, 2) << QPoint(1, 1) << Pixels{{2, 2}};
        QTest::newRow("source wholly outside") << QPoint(2, 2) << QPoint(5, 5) << Pixels{};
    }
    void copyClipsBothSides()
    {
        QFETCH(QPoint, dest);
        QFETCH(QPoint, src);
        QFETCH(Pixels, copied);
        const QImage source = Gdi::makeSurface(2, 2, ink);
        QImage image = Gdi::makeSurface(6, 4, paper);
        DeviceContext(image).copyFrom(dest.x(), dest.y(), 2, 2, source, src.x(), src.y());
        QCOMPARE(pixelsIn(image, ink), sorted(copied));
        // The 6 by 4 surface has 24 pixels; every one not copied must still be paper.
        QCOMPARE(pixelsIn(image, paper).size(), 24 - copied.size());
    }

    void copyWithinOneSurfaceReadsTheOldPixels()
    {
        QImage image = Gdi::makeSurface(6, 1, paper);
        DeviceContext dc(image);
        dc.setPixel(0, 0, rgb(1, 1, 1));
        dc.setPixel(1, 0, rgb(2, 2, 2));
        // The copy overlaps itself. (2,0) must get the old (2,2,2) from (1,0), not the (1,1,1)
        // just written there.
        dc.copyFrom(1, 0, 2, 1, image, 0, 0);
        QCOMPARE(dc.pixel(1, 0), rgb(1, 1, 1));
        QCOMPARE(dc.pixel(2, 0), rgb(2, 2, 2));
    }

    void pictureBlendsThroughItsAlpha()
    {
        QImage picture(2, 1, QImage::Format_ARGB32);
        picture.setPixel(0, 0, qRgba(0, 0, 255, 255));
        // A fully transparent pixel must leave the paper beneath it untouched.
        picture.setPixel(1, 0, qRgba(0, 0, 0, 0));
        QImage image = Gdi::makeSurface(4, 2, paper);
        DeviceContext dc(image);
        dc.drawPicture(1, 1, picture);
        QCOMPARE(dc.pixel(1, 1), rgb(0, 0, 255));
        QCOMPARE(dc.pixel(2, 1), paper);

        // The target rect is the picture's own size, so the same two pixels must result.
        dc.drawPictureScaled({0, 0, 2, 1}, picture);
        QCOMPARE(dc.pixel(0, 0), rgb(0, 0, 255));
        QCOMPARE(dc.pixel(1, 0), paper);
    }
    void accessKeyIsUnderlinedAndNotMeasured()
    {
        QImage image = Gdi::makeSurface(40, 16, paper);
        DeviceContext dc(image);
        dc.setTextColor(ink);
        Rect measure{0, 0, 0, 0};
        // The ampersand takes no cell: four glyphs give 24 by 12, and the return value is the
        // height.
        QCOMPARE(dc.drawText("&File", measure, Gdi::TextFormat::CalcRect), 12);
        QCOMPARE(measure, (Rect{0, 0, 24, 12}));
        QVERIFY(pixelsIn(image, ink).isEmpty()); // measuring draws nothing

        Rect r{0, 0, 40, 16};
        dc.drawText("&File", r, Gdi::TextFormat::SingleLine);
        // F: a block of 5 by 10 in the first cell, the underline on the cell's last row.
        QCOMPARE(inkBox(image, ink), QRect(0, 0, 23, 12));
        QCOMPARE(pixelsIn(image, ink).count(QPoint(5, 11)), 1);  // underline under F, whole cell
        QCOMPARE(dc.pixel(6, 11), paper);                        // nothing under i
        QCOMPARE(dc.pixel(5, 0), paper);                         // gap between F and i
        QCOMPARE(dc.pixel(0, 10), paper);                        // the row above the underline
    }

    void alignmentPlacesTheText_data()
    {
        QTest::addColumn<unsigned>("format");
        QTest::addColumn<QPoint>("at"); // top-left corner of "ab" (12 by 12) in (10, 10, 70, 40)
        QTest::addColumn<int>("height");
        // In the 60 by 30 rect, x = 10 + (60 − 12) / 2 = 34 and y = 10 + (30 − 12) / 2 = 19. The
        // returned height is the 9 offset plus 12.
        QTest::newRow("0x25 centre, middle, single line") << 0x25u << QPoint(34, 19) << 21;
        QTest::newRow("0x24 left, middle") << 0x24u << QPoint(10, 19) << 21;
        QTest::newRow("0x26 right, middle") << 0x26u << QPoint(58, 19) << 21;
        QTest::newRow("0x21 centre, top") << 0x21u << QPoint(34, 10) << 12;
        // Bottom alignment gives y 10 + 18 = 28 and a returned height of 18 + 12 = 30.
        QTest::newRow("0x29 centre, bottom") << 0x29u << QPoint(34, 28) << 30;
        QTest::newRow("0x11 word break, centre") << 0x11u << QPoint(34, 10) << 12;
        // Without the single-line bit 0x20, vertical centring is not applied and the text stays at
        // the top.
        QTest::newRow("0x15 middle needs a single line") << 0x15u << QPoint(34, 10) << 12;
        QTest::newRow("0x40000 word ellipsis, left") << 0x40000u << QPoint(10, 10) << 12;
        QTest::newRow("0 left, top") << 0u << QPoint(10, 10) << 12;
    }
    void alignmentPlacesTheText()
    {
        QFETCH(unsigned, format);
        QFETCH(QPoint, at);
        QFETCH(int, height);
        QImage image = Gdi::makeSurface(80, 50, paper);
        DeviceContext dc(image);
        dc.setTextColor(ink);
        Rect r{10, 10, 70, 40};
        QCOMPARE(dc.drawText("ab", r, format), height);
        QCOMPARE(inkBox(image, ink), QRect(at, QSize(11, 10)));
        // Without CalcRect the rect passed in is left unchanged.
        QCOMPARE(r, (Rect{10, 10, 70, 40}));
    }

    void centringTruncatesTowardsZero()
    {
        QImage image = Gdi::makeSurface(80, 20, paper);
        DeviceContext dc(image);
        dc.setTextColor(ink);
        Rect odd{0, 0, 25, 13};   // (25 - 12) / 2 = 6, (13 - 12) / 2 = 0
        dc.drawText("ab", odd, 0x25);
        QCOMPARE(inkBox(image, ink).topLeft(), QPoint(6, 0));
        image.fill(Gdi::toQRgb(paper));
        Rect narrow{20, 0, 30, 12}; // text wider than the box: (10 - 24) / 2 = -7
        dc.drawText("abcd", narrow, 0x25 | Gdi::TextFormat::NoClip);
        // Left edge 20 − 7 = 13: the negative offset is kept, and NoClip lets the overhang show.
        QCOMPARE(inkBox(image, ink).left(), 13);
    }

    void textIsClippedToItsRectangle()
    {
        QImage image = Gdi::makeSurface(40, 20, paper);
        DeviceContext dc(image);
        dc.setTextColor(ink);
        Rect r{0, 0, 9, 6};
        dc.drawText("ab", r, Gdi::TextFormat::SingleLine);
        // Clipped, only the 9 by 6 corner shows; with NoClip the full "ab" appears, two 5 by 10
        // blocks 6 apart.
        QCOMPARE(inkBox(image, ink), QRect(0, 0, 9, 6));
        dc.drawText("ab", r, Gdi::TextFormat::SingleLine | Gdi::TextFormat::NoClip);
        QCOMPARE(inkBox(image, ink), QRect(0, 0, 11, 10));
    }

    void ellipsisCutsToFit()
    {
        QImage image = Gdi::makeSurface(60, 20, paper);
        DeviceContext dc(image);
        dc.setTextColor(ink);
        Rect r{0, 0, 32, 12};
        dc.drawText("abcdefgh", r, Gdi::TextFormat::WordEllipsis);
        // "ab..." is five cells, 30 pixels; the last block ends one short of it.
        QCOMPARE(inkBox(image, ink), QRect(0, 0, 29, 10));
    }

    void measuringWrappedText()
    {
        QImage image = Gdi::makeSurface(10, 10, paper);
        DeviceContext dc(image);
        Rect r{5, 5, 35, 5};
        // Width 30 holds five cells, so "aa bb" fits one line and "cc" wraps to a second. The
        // height is 24, and bottom becomes 5 + 24 = 29.
        QCOMPARE(dc.drawText("aa bb cc", r, Gdi::TextFormat::WordBreak | Gdi::TextFormat::CalcRect), 24);
        QCOMPARE(r, (Rect{5, 5, 35, 29}));
        Rect wide{0, 0, 0, 0};
        dc.drawText("常规设置", wide, Gdi::TextFormat::CalcRect);
        // Each Chinese character takes two cells, so four of them measure 48.
        QCOMPARE(wide, (Rect{0, 0, 48, 12}));
        Rect empty{3, 4, 3, 4};
        // Empty text measures 0 and leaves the rect as it was.
        QCOMPARE(dc.drawText("", empty, Gdi::TextFormat::CalcRect), 0);
        QCOMPARE(empty, (Rect{3, 4, 3, 4}));
    }

    // Text is shown in the code page the program's texts are kept in: a character it cannot hold
    // is measured and drawn as "?".
    void textOutsideTheCodePageShowsAsQuestionMark_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::newRow("chinese kept") << QString::fromUtf8("主板") << 24;
        // The Hangul syllable becomes one "?", one cell of 6.
        QTest::newRow("hangul syllable") << QString::fromUtf8("한") << 6;
        // The emoji's surrogate pair becomes a single "?", so "a?b" is three cells, 18.
        QTest::newRow("emoji pair") << QString::fromUtf8("a😀b") << 18;
    }
    void textOutsideTheCodePageShowsAsQuestionMark()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QImage image = Gdi::makeSurface(40, 12, paper);
        DeviceContext dc(image);
        dc.setTextColor(ink);
        Rect measure{0, 0, 0, 0};
        dc.drawText(text, measure, Gdi::TextFormat::CalcRect);
        QCOMPARE(measure.width(), width);
        Rect r{0, 0, 40, 12};
        dc.drawText(text, r, Gdi::TextFormat::SingleLine);
        QCOMPARE(inkBox(image, ink).right(), width - 2); // the last block ends one short of its cell
    }

    void qtEngineDrawsInTheFont()
    {
        // With no block engine, measuring must agree with QFontMetrics for "File" without its
        // ampersand.
        m_engine.emplace(nullptr);
        QImage image = Gdi::makeSurface(80, 30, paper);
        DeviceContext dc(image);
        dc.setTextColor(rgb(0, 0, 0));
        QFont font;
        font.setPixelSize(12);
        dc.setFont(font);
        Rect measure{0, 0, 0, 0};
        dc.drawText("&File", measure, Gdi::TextFormat::CalcRect);
        QCOMPARE(measure.right, QFontMetrics(font).horizontalAdvance("File"));
        QCOMPARE(measure.bottom, QFontMetrics(font).height());
        Rect r{0, 0, 80, 30};
        dc.drawText("&File", r, Gdi::TextFormat::SingleLine);
        // Some pixel must have changed from paper, so text was drawn.
        QVERIFY(pixelsIn(image, paper).size() < 80 * 30);
        // The black ink stays within the measured width.
        QVERIFY(inkBox(image, rgb(0, 0, 0)).right() < measure.right + 1);
    }
};

QTEST_MAIN(tst_devicecontext)
#include "tst_devicecontext.moc"
