/*
 * Pins down the arithmetic of the button's colour helpers with exact expected values: mixing two
 * colours, whitening toward white, the two greying rules, stepwise ramps and resolving stored
 * colour values. Every test is data-driven, and the rows record how each helper rounds, which
 * mostly sends halves to the even neighbour. The member m_colours fixes system colours to the
 * classic table for the object's lifetime, so the system-colour rows do not depend on the desktop.
 */
#include "controls/button/buttoncolors.h"
#include "platform/gdi/colortranslation.h"
#include "platform/gdi/systemcolors.h"

#include <QTest>

using namespace ButtonColors;
using Gdi::rgb;

class tst_buttoncolors : public QObject {
    Q_OBJECT
    const Gdi::ScopedSystemColors m_colours{Gdi::SystemColorSource::ClassicTable};

private Q_SLOTS:

    void mixing_data()
    {
        QTest::addColumn<ColorRef>("a");
        QTest::addColumn<ColorRef>("b");
        QTest::addColumn<ColorRef>("mean");
        // The channel means 1.5, 2.5 and 3.5 become 2, 2 and 4, because halves round to the even
        // neighbour.
        QTest::newRow("halves to even") << rgb(1, 2, 3) << rgb(2, 3, 4) << rgb(2, 2, 4);
        // (128 + 212) / 2 = 170, (128 + 208) / 2 = 168 and (128 + 200) / 2 = 164; the painter
        // tests expect this mix as the hot fill of style 3.
        QTest::newRow("shadow and face") << rgb(128, 128, 128) << rgb(212, 208, 200) << rgb(170, 168, 164);
        // 127.5 goes to 128, the even neighbour.
        QTest::newRow("black and white") << rgb(0, 0, 0) << rgb(255, 255, 255) << rgb(128, 128, 128);
    }
    void mixing()
    {
        QFETCH(ColorRef, a);
        QFETCH(ColorRef, b);
        QFETCH(ColorRef, mean);
        QCOMPARE(MixColors(a, b), mean);
    }

    void whitening_data()
    {
        QTest::addColumn<ColorRef>("colour");
        QTest::addColumn<int>("amount");
        QTest::addColumn<ColorRef>("whitened");
        // The rows fit c + (255 - c) * amount / 255 rounded down: 100 + 155 * 128 / 255 = 177.8
        // gives 177, and 255 stays 255.
        QTest::newRow("128") << rgb(0, 100, 255) << 128 << rgb(128, 177, 255);
        QTest::newRow("0 leaves it") << rgb(12, 34, 56) << 0 << rgb(12, 34, 56);
        QTest::newRow("255 is white") << rgb(12, 34, 56) << 255 << rgb(255, 255, 255);
        // Whitening the face by 32 gives the colour that style 4 paints at rest in the painter
        // tests.
        QTest::newRow("32 on the face") << rgb(212, 208, 200) << 32 << rgb(217, 213, 206);
    }
    void whitening()
    {
        QFETCH(ColorRef, colour);
        QFETCH(int, amount);
        QFETCH(ColorRef, whitened);
        QCOMPARE(WhitenColor(colour, amount), whitened);
    }

    void greys_data()
    {
        QTest::addColumn<ColorRef>("colour");
        QTest::addColumn<ColorRef>("iconGrey");
        QTest::addColumn<ColorRef>("grayOfColor");
        // iconGray weighs the channels unequally (red gives 84, blue 28), while GrayOfColor takes
        // the plain mean, 255 / 3 = 85, for either.
        QTest::newRow("red") << rgb(255, 0, 0) << rgb(84, 84, 84) << rgb(85, 85, 85);
        QTest::newRow("blue") << rgb(0, 0, 255) << rgb(28, 28, 28) << rgb(85, 85, 85);
        // The weighted grey of a near-white rises past 255 and is capped there, while the mean
        // leaves it unchanged.
        QTest::newRow("near white caps at 255") << rgb(250, 250, 250) << rgb(255, 255, 255) << rgb(250, 250, 250);
        // iconGray lightens a mid grey such as 0x90 to 148 but returns 0xA0 and 0xC0 unchanged;
        // the light grey of the painter tests' icon is 0xC0.
        QTest::newRow("0x90 is not kept") << rgb(0x90, 0x90, 0x90) << rgb(148, 148, 148) << rgb(0x90, 0x90, 0x90);
        QTest::newRow("0xA0 is kept") << rgb(0xA0, 0xA0, 0xA0) << rgb(0xA0, 0xA0, 0xA0) << rgb(0xA0, 0xA0, 0xA0);
        QTest::newRow("0xC0 is kept") << rgb(0xC0, 0xC0, 0xC0) << rgb(0xC0, 0xC0, 0xC0) << rgb(0xC0, 0xC0, 0xC0);
        // (1 + 2 + 2) / 3 = 1.67, which rounds to 2.
        QTest::newRow("rounded mean") << rgb(1, 2, 2) << rgb(2, 2, 2) << rgb(2, 2, 2);
    }
    void greys()
    {
        QFETCH(ColorRef, colour);
        QFETCH(ColorRef, iconGrey);
        QFETCH(ColorRef, grayOfColor);
        QCOMPARE(iconGray(colour), iconGrey);
        QCOMPARE(GrayOfColor(colour), grayOfColor);
    }

    void ramps_data()
    {
        QTest::addColumn<ColorRef>("from");
        QTest::addColumn<ColorRef>("to");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QList<int>>("reds"); // the red channel of every line
        const ColorRef black = rgb(0, 0, 0), white = rgb(255, 255, 255);
        QTest::newRow("two steps, 127.5 to even") << black << white << 2 << QList<int>{0, 128, 255};
        QTest::newRow("four steps") << black << white << 4 << QList<int>{0, 64, 128, 191, 255};
        // Steps of 0.5 give 0.5, 1.5 and 2.5 at ramp steps 1, 3 and 5, which round to 0, 2 and 2.
        QTest::newRow("halves of an exact step") << black << rgb(3, 3, 3) << 6 << QList<int>{0, 0, 1, 2, 2, 2, 3};
        // 0.1 in single precision lies above 0.1, so line 5 is past the half and goes up.
        QTest::newRow("single-precision step") << black << rgb(1, 1, 1) << 10
                                               << QList<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1};
        // Ramps also run downward: 30 units over 23 steps is about 1.3 per step, and both ends
        // still come out exact.
        QTest::newRow("downwards") << rgb(227, 0, 0) << rgb(197, 0, 0) << 23
                                   << QList<int>{227, 226, 224, 223, 222, 220, 219, 218, 217, 215, 214, 213,
                                                 211, 210, 209, 207, 206, 205, 204, 202, 201, 200, 198, 197};
    }
    void ramps()
    {
        QFETCH(ColorRef, from);
        QFETCH(ColorRef, to);
        QFETCH(int, steps);
        QFETCH(QList<int>, reds);
        QList<int> got;
        // steps + 1 values are collected, from index 0 through index steps inclusive.
        for (int i = 0; i <= steps; ++i)
            got << Gdi::redOf(rampColor(from, to, steps, i));
        QCOMPARE(got, reds);
        // Whatever the rounding does in between, the first and last steps must return the end
        // colours unchanged.
        QCOMPARE(rampColor(from, to, steps, 0), from);
        QCOMPARE(rampColor(from, to, steps, steps), to);
    }

    void resolving_data()
    {
        QTest::addColumn<quint32>("value");
        QTest::addColumn<ColorRef>("resolved");
        QTest::newRow("RGB") << quint32(rgb(1, 2, 3)) << rgb(1, 2, 3);
        QTest::newRow("grey text") << Gdi::systemColorValue(Gdi::SystemColor::GrayText) << rgb(128, 128, 128);
        // A system-colour index the table lacks and a palette-index value both resolve to
        // InvalidColor rather than to any colour.
        QTest::newRow("no such system colour") << Gdi::systemColorValue(99) << Gdi::InvalidColor;
        QTest::newRow("palette index") << 0x01000005u << Gdi::InvalidColor;
    }
    void resolving()
    {
        QFETCH(quint32, value);
        QFETCH(ColorRef, resolved);
        QCOMPARE(ResolveColor(value), resolved);
    }
};

QTEST_MAIN(tst_buttoncolors)
#include "tst_buttoncolors.moc"
