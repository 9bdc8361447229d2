/*
 * Tests the drawing helpers in ButtonToolkit on surfaces filled with a paper colour. Each test
 * draws through a Gdi::DeviceContext and reads pixels back, with touched finding exactly which
 * pixels changed. Gradients are checked against ButtonColors::rampColor. Frames and edges are
 * checked against fixed pixels or a reference from Gdi::drawEdge, and regions against polygon and
 * rounded-rectangle regions. PaintIconGrayscale is checked against fixed gray values and against
 * the pictures it refuses.
 */
#include "controls/button/buttoncolors.h"
#include "controls/button/buttontoolkit.h"
#include "platform/gdi/edge.h"
#include "platform/gdi/regions.h"
#include "platform/gdi/systemcolors.h"

#include <QTest>

Q_DECLARE_METATYPE(Picture)

using namespace ButtonToolkit;
using Gdi::rgb;

class tst_buttontoolkit : public QObject {
    Q_OBJECT
    const Gdi::ScopedSystemColors m_colours{Gdi::SystemColorSource::ClassicTable};

    // Paper is not pure black, so black written by a helper, as in gradientSpanColumns, still
    // shows up in touched.
    static constexpr ColorRef Paper = Gdi::rgb(1, 1, 1);

    // Converts the QRgb pixel back to a ColorRef so it compares directly with the colours passed
    // to the helpers.
    static ColorRef at(const QImage &image, int x, int y) { return Gdi::fromQRgb(image.pixel(x, y)); }

    // The pixels that are no longer the paper colour.
    static QList<QPoint> touched(const QImage &image)
    {
        // Scanning row by row orders the list by y, then x, which the exact list in
        // gradientLinesSingleColumnAndNegativeCount relies on.
        QList<QPoint> points;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (at(image, x, y) != Paper)
                    points << QPoint(x, y);
        return points;
    }

private Q_SLOTS:

    void gradientLinesCoverTheirRows_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("1") << 1;
        QTest::newRow("15") << 15;
    }
    void gradientLinesCoverTheirRows()
    {
        QFETCH(int, count);
        const int W = 30;
        QImage image = Gdi::makeSurface(W, 25, Paper);
        Gdi::DeviceContext dc(image);
        const ColorRef from = rgb(200, 10, 0), to = rgb(100, 250, 30);
        // Drawn from column 2 to W - 3 with the right end left out, over count + 1 rows starting
        // at row 2.
        GradientLines(dc, from, to, 2, 2, W - 3, count);
        // With count 15 and W 30, that is 16 rows of 25 columns, 400 pixels.
        const QList<QPoint> points = touched(image);
        QCOMPARE(points.size(), (count + 1) * (W - 5)); // columns 2 to W - 4, rows 2 to 2 + count
        for (const QPoint &p : points) {
            QVERIFY(p.x() >= 2 && p.x() <= W - 4 && p.y() >= 2 && p.y() <= 2 + count);
            // Each row is one colour: row 2 + i takes step i of a count-step ramp, so row 2 is
            // from and row 2 + count is to.
            QCOMPARE(at(image, p.x(), p.y()), ButtonColors::rampColor(from, to, count, p.y() - 2));
        }
        QCOMPARE(at(image, 2, 2), from);
        QCOMPARE(at(image, W - 4, 2 + count), to);
    }

    void gradientLinesSingleColumnAndNegativeCount()
    {
        QImage image = Gdi::makeSurface(10, 10, Paper);
        Gdi::DeviceContext dc(image);
        // x2 = x1 + 1 draws only column 4, and the reversed pair 7 to 6 draws only column 7; count
        // 2 covers rows 0 to 2.
        GradientLines(dc, rgb(9, 9, 9), rgb(9, 9, 9), 4, 0, 5, 2);
        GradientLines(dc, rgb(8, 8, 8), rgb(8, 8, 8), 7, 0, 6, 2);
        QCOMPARE(touched(image), (QList<QPoint>{{4, 0}, {7, 0}, {4, 1}, {7, 1}, {4, 2}, {7, 2}}));
        QImage untouched = Gdi::makeSurface(10, 10, Paper);
        Gdi::DeviceContext other(untouched);
        // A negative count draws nothing.
        GradientLines(other, rgb(9, 9, 9), rgb(9, 9, 9), 0, 0, 9, -1);
        QVERIFY(touched(untouched).isEmpty());
    }

    // top and bottom are the rows expected painted. Going 1 to 6 covers rows 1 to 5, and 6 to 1
    // covers rows 2 to 6, so the y2 row is left out either way.
    void gradientSpanColumns_data()
    {
        QTest::addColumn<int>("y1");
        QTest::addColumn<int>("y2");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        QTest::newRow("downwards") << 1 << 6 << 1 << 5;
        QTest::newRow("upwards") << 6 << 1 << 2 << 6;
    }
    void gradientSpanColumns()
    {
        QFETCH(int, y1);
        QFETCH(int, y2);
        QFETCH(int, top);
        QFETCH(int, bottom);
        QImage image = Gdi::makeSurface(12, 8, Paper);
        Gdi::DeviceContext dc(image);
        // Unlike GradientLines, the colour runs across columns 3 to 7, both ends included, in a
        // 4-step ramp, and every painted row repeats it.
        GradientSpan(dc, rgb(0, 0, 0), rgb(40, 40, 40), 3, y1, 7, y2);
        const QList<QPoint> points = touched(image);
        QCOMPARE(points.size(), 5 * (bottom - top + 1));
        for (const QPoint &p : points) {
            QVERIFY(p.x() >= 3 && p.x() <= 7 && p.y() >= top && p.y() <= bottom);
            QCOMPARE(at(image, p.x(), p.y()), ButtonColors::rampColor(0, rgb(40, 40, 40), 4, p.x() - 3));
        }
        QCOMPARE(at(image, 3, top), rgb(0, 0, 0));
        QCOMPARE(at(image, 7, top), rgb(40, 40, 40));
    }

    void doubleFrame()
    {
        QImage image = Gdi::makeSurface(12, 10, Paper);
        Gdi::DeviceContext dc(image);
        const ColorRef c1 = rgb(100, 0, 0), c2 = rgb(0, 100, 0), c3 = rgb(0, 0, 100);
        // The first outline spans (0, 0) to (10, 8) in c1, and the second is shifted one pixel to
        // (1, 1) to (11, 9) in c2; c3 lands on the corners (0, 9) and (11, 0).
        DoubleFrame(dc, 0, 0, 11, 9, c1, c2, c3);
        QCOMPARE(at(image, 0, 0), c1);
        QCOMPARE(at(image, 10, 8), c1);  // first outline's far corner
        QCOMPARE(at(image, 11, 9), c2);  // second outline's far corner
        QCOMPARE(at(image, 1, 1), c2);   // second outline inside the first
        QCOMPARE(at(image, 0, 9), c3);
        QCOMPARE(at(image, 11, 0), c3);
        // Where the outlines cross, at (1, 8) and (10, 1), each channel is the average of c1 and
        // c2: (100 + 0) / 2 = 50 for red and green.
        QCOMPARE(at(image, 1, 8), rgb(50, 50, 0));
        QCOMPARE(at(image, 10, 1), rgb(50, 50, 0));
        QCOMPARE(at(image, 5, 4), Paper);
        QCOMPARE(at(image, 9, 7), Paper);
    }

    // The box's single-precision corners are rounded half to even, each sum formed first.
    void edgeBoxRounding()
    {
        QImage image = Gdi::makeSurface(20, 20, Paper), reference = image;
        Gdi::DeviceContext dc(image), ref(reference);
        // Left 0.5 rounds to 0 and top 1.5 to 2; right 0.5 + 10 = 10.5 rounds to 10 and bottom 1.5
        // + 10 = 11.5 to 12, giving the reference rectangle {0, 2, 10, 12}.
        EdgeBox(dc, 0.5f, 1.5f, 10.0f, 10.0f, Gdi::Edge::Raised, Gdi::EdgeSide::All);
        Gdi::drawEdge(ref, {0, 2, 10, 12}, Gdi::Edge::Raised, Gdi::EdgeSide::All);
        QCOMPARE(image, reference);
    }

    void regions()
    {
        // The large chamfer cuts 2 pixels at the top-left, 3 at both right-hand corners and 4 at
        // the bottom-left; the small one cuts 1 at the top corners and 2 at the bottom.
        QCOMPARE(RegionChamferLarge(75, 25),
                 Gdi::polygonRegion({{0, 2}, {2, 0}, {72, 0}, {75, 3}, {75, 22}, {72, 25}, {4, 25}, {0, 21}}));
        QCOMPARE(RegionChamferSmall(75, 25),
                 Gdi::polygonRegion({{0, 1}, {1, 0}, {74, 0}, {75, 1}, {75, 23}, {73, 25}, {2, 25}, {0, 23}}));
        // For a 75 by 25 size, the rounded region spans 76 by 26.
        QCOMPARE(RegionRounded(75, 25), Gdi::roundRectRegion({0, 0, 76, 26}, 18, 18));
        const QRegion large = RegionChamferLarge(75, 25);
        // Cut corners fall outside the region and the centre inside.
        QVERIFY(!large.contains(QPoint(0, 0)));
        QVERIFY(!large.contains(QPoint(74, 24)));
        QVERIFY(large.contains(QPoint(37, 12)));
    }

    void grayIcon_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("cell"); // side of one icon pixel on the surface
        // Width and height 0 draw the icon at its own 2 by 2 size; 4 by 4 stretches each icon
        // pixel to 2 by 2.
        QTest::newRow("own size") << 0 << 0 << 1;
        QTest::newRow("stretched") << 4 << 4 << 2;
    }
    void grayIcon()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, cell);
        QImage icon(2, 2, QImage::Format_ARGB32);
        icon.setPixel(0, 0, qRgb(255, 0, 0));
        icon.setPixel(1, 0, qRgb(0x90, 0x90, 0x90));
        icon.setPixel(0, 1, qRgb(0xC0, 0xC0, 0xC0));
        icon.setPixel(1, 1, qRgba(0, 0, 0, 0)); // transparent
        QImage image = Gdi::makeSurface(8, 8, Paper);
        Gdi::DeviceContext dc(image);
        // Height is passed before width; the call returns true when it draws.
        QVERIFY(PaintIconGrayscale(dc, {Picture::Kind::Icon, icon}, 2, 3, height, width));
        // The gray values are fixed per source pixel: red gives 84, 0x90 gives 148 and 0xC0 stays
        // 0xC0. The transparent pixel leaves paper, so three cells of cell by cell pixels change.
        QCOMPARE(at(image, 2, 3), rgb(84, 84, 84));
        QCOMPARE(at(image, 2 + cell, 3), rgb(148, 148, 148));
        QCOMPARE(at(image, 2, 3 + cell), rgb(0xC0, 0xC0, 0xC0));
        QCOMPARE(at(image, 2 + cell, 3 + cell), Paper);
        QCOMPARE(touched(image).size(), 3 * cell * cell);
    }

    // Each row is a picture the helper must refuse: none at all, a monochrome image, and a kind
    // other than Icon; it then returns false and touches no pixel.
    void grayIconRefusals_data()
    {
        QTest::addColumn<Picture>("icon");
        QImage mono(4, 4, QImage::Format_Mono);
        mono.fill(1);
        QTest::newRow("none") << Picture{};
        QTest::newRow("monochrome") << Picture{Picture::Kind::Icon, mono};
        QTest::newRow("not a picture it can draw") << Picture{Picture::Kind::Other, QImage(4, 4, QImage::Format_ARGB32)};
    }
    void grayIconRefusals()
    {
        QFETCH(Picture, icon);
        QImage image = Gdi::makeSurface(8, 8, Paper);
        Gdi::DeviceContext dc(image);
        QVERIFY(!PaintIconGrayscale(dc, icon, 0, 0, 0, 0));
        QVERIFY(touched(image).isEmpty());
    }
};

QTEST_MAIN(tst_buttontoolkit)
#include "tst_buttontoolkit.moc"
