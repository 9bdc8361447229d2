/*
 * Checks the kestrel tab's drawing helpers: OffsetColor shifting each channel of a colour that may
 * name a system colour, DrawGradient's banded fill, DrawRectangle's frame or fill, and
 * MeasureText's box. The classic system colour table is held for the test object's life, and
 * cleanup() resets it after each function because offsetColorFollowsTheSystemColour and rectangle
 * change entries with setClassicColor. Each drawing test paints onto a surface of 7, 7, 7, so any
 * pixel a helper leaves alone can be told apart.
 */
#include "controls/tabstrip/kestreldrawing.h"

#include "platform/gdi/colortranslation.h"
#include "platform/gdi/devicecontext.h"
#include "platform/gdi/systemcolors.h"

#include <QTest>

class tst_kestreldrawing : public QObject {
    Q_OBJECT
    const Gdi::ScopedSystemColors m_colours{Gdi::SystemColorSource::ClassicTable};

private Q_SLOTS:
    void cleanup() { Gdi::resetClassicTable(); }

    void offsetColor_data()
    {
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<int>("offset");
        QTest::addColumn<quint32>("expected");
        // Each channel moves by the offset and is clamped to 0..255: 250 + 20 gives 255, and 10 -
        // 20 gives 0.
        QTest::newRow("+20 clamps red") << quint32(Gdi::rgb(250, 10, 128)) << 20 << quint32(Gdi::rgb(255, 30, 148));
        QTest::newRow("-20 clamps green") << quint32(Gdi::rgb(250, 10, 128)) << -20 << quint32(Gdi::rgb(230, 0, 108));
        QTest::newRow("+40 of white") << quint32(Gdi::rgb(255, 255, 255)) << 40 << quint32(Gdi::rgb(255, 255, 255));
        QTest::newRow("a colour that names nothing is black") << 0x7F123456u << 30 << quint32(Gdi::rgb(30, 30, 30));
    }

    void offsetColor()
    {
        QFETCH(quint32, colour);
        QFETCH(int, offset);
        QFETCH(quint32, expected);
        QCOMPARE(OffsetColor(colour, offset), Gdi::ColorRef(expected));
    }

    void offsetColorFollowsTheSystemColour()
    {
        // systemColorValue gives the encoded reference to BtnText, not its colour. OffsetColor
        // resolves it on each call, so changing the classic entry changes the result for the same
        // value.
        const quint32 buttonText = Gdi::systemColorValue(Gdi::SystemColor::BtnText);
        QCOMPARE(OffsetColor(buttonText, 0), *Gdi::systemColor(Gdi::SystemColor::BtnText));
        Gdi::setClassicColor(Gdi::SystemColor::BtnText, Gdi::rgb(1, 2, 3));
        QCOMPARE(OffsetColor(buttonText, 0), Gdi::rgb(1, 2, 3));
    }

    void gradient_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("bandHeight");
        QTest::addColumn<int>("bands");
        // bands is the number of strips the fill paints, each bandHeight pixels thick: length 18
        // gives 19 strips of 1, and length 600 gives 301 strips of 2. Direction 0 runs up from the
        // bottom edge, 1 left from the right edge.
        QTest::newRow("18 upward") << 18 << 0 << 1 << 19;
        QTest::newRow("18 leftward") << 18 << 1 << 1 << 19;
        QTest::newRow("600 upward") << 600 << 0 << 2 << 301;
    }

    void gradient()
    {
        QFETCH(int, length);
        QFETCH(int, direction);
        QFETCH(int, bandHeight);
        QFETCH(int, bands);
        const Gdi::ColorRef start = Gdi::rgb(0, 100, 200);
        const Gdi::ColorRef end = Gdi::rgb(180, 10, 200);
        const int extent = bands * bandHeight + 10;
        // The surface is 4 pixels across the gradient and 10 longer than the bands need along it,
        // so the untouched strip past the last band can be checked.
        QImage image = Gdi::makeSurface(direction == 0 ? 4 : extent, direction == 0 ? extent : 4,
                                        Gdi::rgb(7, 7, 7));
        Gdi::DeviceContext dc(image);
        Gdi::Rect rect = dc.bounds();
        // End is passed before start, and the band at the starting edge is expected in the start
        // colour 0, 100, 200.
        DrawGradient(dc, end, start, rect, length, direction);

        // Band k (from the starting edge): the start colour for k = 0 and 1, then the start plus
        // (k - 1) x band height / length of the difference, rounded half to even.
        const auto expected = [&](int k) {
            // Example for length 18, band 5: steps = 4, red 180 x 4 / 18 = 40, green 100 - 90 x 4
            // / 18 = 80, blue 200.
            const int steps = std::max(k - 1, 0) * bandHeight;
            return Gdi::rgb(int(std::nearbyint(double(180 * steps) / length)),
                            int(std::nearbyint(100 + double(-90 * steps) / length)), 200);
        };
        const auto at = [&](int fromEdge) {
            return direction == 0 ? dc.pixel(1, extent - 1 - fromEdge) : dc.pixel(extent - 1 - fromEdge, 1);
        };
        for (int k = 0; k < bands; ++k) {
            for (int p = 0; p < bandHeight; ++p)
                QCOMPARE(at(k * bandHeight + p), expected(k));
        }
        // The first pixel past the bands keeps 7, 7, 7. The rectangle comes back with its bottom
        // or right edge at extent minus the painted length, where the bands stopped.
        QCOMPARE(at(bands * bandHeight), Gdi::rgb(7, 7, 7));
        QCOMPARE(direction == 0 ? rect.bottom : rect.right, extent - bands * bandHeight);
        if (length == 18)
            QCOMPARE(expected(bands - 1), Gdi::rgb(170, 15, 200));  // start + 17/18 of the way
    }

    void rectangle_data()
    {
        QTest::addColumn<bool>("fill");
        QTest::addColumn<quint32>("inside");
        QTest::newRow("framed") << false << quint32(Gdi::rgb(7, 7, 7));
        QTest::newRow("filled") << true << quint32(Gdi::rgb(128, 128, 128));
    }

    void rectangle()
    {
        QFETCH(bool, fill);
        QFETCH(quint32, inside);
        // BtnShadow is set to mid grey and then passed as its encoded system reference through
        // colour.
        Gdi::setClassicColor(Gdi::SystemColor::BtnShadow, Gdi::rgb(128, 128, 128));
        QImage image = Gdi::makeSurface(10, 10, Gdi::rgb(7, 7, 7));
        Gdi::DeviceContext dc(image);
        quint32 colour = Gdi::systemColorValue(Gdi::SystemColor::BtnShadow);
        // The rect {1, 1, 6, 5} excludes its right and bottom: the outline covers 1..5 by 1..4, so
        // (5, 4) is a corner, (6, 4) and (5, 5) stay untouched, and (3, 2) inside is grey only
        // when filled.
        DrawRectangle(dc, {1, 1, 6, 5}, colour, fill);
        QCOMPARE(colour, quint32(Gdi::rgb(128, 128, 128)));  // handed back resolved
        QCOMPARE(dc.pixel(1, 1), Gdi::rgb(128, 128, 128));
        QCOMPARE(dc.pixel(5, 4), Gdi::rgb(128, 128, 128));
        QCOMPARE(dc.pixel(3, 2), Gdi::ColorRef(inside));
        QCOMPARE(dc.pixel(6, 4), Gdi::rgb(7, 7, 7));
        QCOMPARE(dc.pixel(5, 5), Gdi::rgb(7, 7, 7));
    }

    void measureText()
    {
        QImage image = Gdi::makeSurface(1, 1);
        Gdi::DeviceContext dc(image);
        // A zero-size box at (5, 7): MeasureText must keep its left and top and grow it to fit the
        // text.
        Gdi::Rect box{5, 7, 5, 7};
        MeasureText(dc, QStringLiteral("Tab"), box);
        QCOMPARE(box.left, 5);
        QCOMPARE(box.top, 7);
        QVERIFY(box.width() > 0);
        QVERIFY(box.height() > 0);
    }
};

QTEST_MAIN(tst_kestreldrawing)
#include "tst_kestreldrawing.moc"
