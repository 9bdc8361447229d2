/*
 * Checks that Gdi::AddToChannels adds one signed amount to each of red, green and blue and clamps
 * each to 0..255, ignoring the top byte. This holds even for INT_MAX and INT_MIN. It also checks
 * that chained additions clamp after every step, and that ColorRef keeps red in its low byte, with
 * QRgb conversion dropping alpha.
 */
#include "platform/gdi/colorchannels.h"

#include <QTest>

#include <climits>

using Gdi::ColorRef;
using Gdi::rgb;

class tst_colorchannels : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void addClampsEachChannel_data()
    {
        QTest::addColumn<ColorRef>("colour");
        QTest::addColumn<int>("amount");
        QTest::addColumn<ColorRef>("expected");
        // 250 + 15 clamps to 255 while 10 and 128 move freely to 25 and 143.
        QTest::newRow("clamped high") << rgb(250, 10, 128) << 15 << rgb(255, 25, 143);
        QTest::newRow("clamped low") << rgb(10, 10, 10) << -48 << rgb(0, 0, 0);
        QTest::newRow("tab offset +20") << rgb(250, 10, 128) << 20 << rgb(255, 30, 148);
        QTest::newRow("tab offset -20") << rgb(250, 10, 128) << -20 << rgb(230, 0, 108);
        QTest::newRow("zero") << rgb(1, 2, 3) << 0 << rgb(1, 2, 3);
        // A set top bit is dropped; only the three colour bytes survive.
        QTest::newRow("top byte ignored") << (0x80000000u | rgb(1, 2, 3)) << 0 << rgb(1, 2, 3);
        // Adding INT_MAX to 200 must clamp to 255, not wrap round.
        QTest::newRow("largest amount") << rgb(0, 100, 200) << INT_MAX << rgb(255, 255, 255);
        QTest::newRow("smallest amount") << rgb(255, 100, 0) << INT_MIN << rgb(0, 0, 0);
    }
    void addClampsEachChannel()
    {
        QFETCH(ColorRef, colour);
        QFETCH(int, amount);
        QFETCH(ColorRef, expected);
        QCOMPARE(Gdi::AddToChannels(colour, amount), expected);
    }

    void chainedAdditionsClampAfterEachStep()
    {
        // 10 - 48 clamps to 0 here, so adding 21 next gives 21; a single sum 10 - 48 + 21 = -17
        // would give 0 instead.
        const ColorRef once = Gdi::AddToChannels(rgb(10, 10, 10), -48);
        QCOMPARE(Gdi::AddToChannels(once, 21), rgb(21, 21, 21));
        QCOMPARE(Gdi::AddToChannels(rgb(10, 10, 10), -27), rgb(0, 0, 0));
    }

    void channelsAndQtForm()
    {
        const ColorRef c = rgb(0x12, 0x34, 0x56);
        // Layout is 0x00BBGGRR: red 0x12 in the lowest byte, blue 0x56 in the third.
        QCOMPARE(c, ColorRef(0x00563412));
        QCOMPARE(Gdi::redOf(c), 0x12);
        QCOMPARE(Gdi::greenOf(c), 0x34);
        QCOMPARE(Gdi::blueOf(c), 0x56);
        QCOMPARE(Gdi::toQRgb(c), qRgb(0x12, 0x34, 0x56));
        // The alpha of 0x80 is discarded, so the result equals the opaque colour.
        QCOMPARE(Gdi::fromQRgb(qRgba(0x12, 0x34, 0x56, 0x80)), c);
    }
};

QTEST_APPLESS_MAIN(tst_colorchannels)
#include "tst_colorchannels.moc"
