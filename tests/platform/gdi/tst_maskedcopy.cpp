/*
 * Tests paintTransparent, which copies a block of a source image and skips pixels equal to a mask
 * colour, and paintTransparentIcon, which also blends by the icon's alpha. Destinations start as a
 * vertical ramp from gradient(), so a row copied from the wrong place shows up as a wrong colour.
 * The source in most cases is bitmap(), magenta around a blue square. Each case compares every
 * destination pixel with blue, the blended colour, or the untouched background.
 */
#include "platform/gdi/maskedcopy.h"

#include <QTest>

using namespace Gdi;

namespace {

constexpr ColorRef magenta = rgb(255, 0, 255);
constexpr ColorRef blue = rgb(0, 0, 200);

// A surface with a vertical ramp, so every row can be told apart.
QImage gradient(int w, int h)
{
    QImage image = makeSurface(w, h);
    DeviceContext dc(image);
    for (int y = 0; y < h; ++y)
        dc.fillRect({0, y, w, y + 1}, rgb(0, 10 * y, 100));
    return image;
}

// 16 by 16, magenta with a blue square over columns and rows 4..11.
QImage bitmap()
{
    QImage image = makeSurface(16, 16, magenta);
    DeviceContext(image).fillRect({4, 4, 12, 12}, blue);
    return image;
}

} // namespace

class tst_maskedcopy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void maskColourLetsTheDestinationThrough_data()
    {
        QTest::addColumn<QPoint>("dest");
        QTest::addColumn<QPoint>("src");
        QTest::addColumn<QRect>("blueArea"); // where the destination shows the bitmap
        // The square at source 4..11, drawn from destination (2, 2), lands on 6..13, an 8 by 8
        // area.
        QTest::newRow("whole") << QPoint(2, 2) << QPoint(0, 0) << QRect(6, 6, 8, 8);
        // Starting the source at (4, 4) puts the square's first pixel at the destination origin,
        // covering 0..7.
        QTest::newRow("source offset") << QPoint(0, 0) << QPoint(4, 4) << QRect(0, 0, 8, 8);
        // The square maps to -2..5 and is clipped to 0..5, leaving 6 by 6.
        QTest::newRow("clipped left and top") << QPoint(-6, -6) << QPoint(0, 0) << QRect(0, 0, 6, 6);
        // The square maps to columns 14..21 and rows 15..22. The 20 by 20 surface clips it to
        // 14..19 and 15..19, which is 6 wide and 5 high.
        QTest::newRow("clipped right and bottom") << QPoint(10, 11) << QPoint(0, 0) << QRect(14, 15, 6, 5);
        // The 16 by 16 block reads source 8..23. Only the square's 8..11 maps to 0..3, and the
        // part past the bitmap leaves the background as it was.
        QTest::newRow("source beyond the bitmap") << QPoint(0, 0) << QPoint(8, 8) << QRect(0, 0, 4, 4);
    }
    void maskColourLetsTheDestinationThrough()
    {
        QFETCH(QPoint, dest);
        QFETCH(QPoint, src);
        QFETCH(QRect, blueArea);
        const QImage background = gradient(20, 20);
        QImage image = background;
        DeviceContext dc(image);
        paintTransparent(dc, dest.x(), dest.y(), 16, 16, bitmap(), src.x(), src.y(), magenta);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const ColorRef expected = blueArea.contains(x, y) ? blue : fromQRgb(background.pixel(x, y));
                QVERIFY2(dc.pixel(x, y) == expected, qPrintable(QString("(%1, %2)").arg(x).arg(y)));
            }
    }

    void onlyTheMaskColourIsTransparent()
    {
        QImage source = makeSurface(3, 1, magenta);
        // Only an exact match with the mask colour is skipped, so a colour one step away is still
        // copied.
        source.setPixel(1, 0, toQRgb(rgb(255, 0, 254))); // one step from the mask
        source.setPixel(2, 0, toQRgb(blue));
        QImage image = makeSurface(3, 1, rgb(7, 7, 7));
        DeviceContext dc(image);
        // Here blue is the mask, so the magenta pixel is drawn and the blue one lets the grey
        // destination through.
        paintTransparent(dc, 0, 0, 3, 1, source, 0, 0, blue);
        QCOMPARE(dc.pixel(0, 0), magenta);
        QCOMPARE(dc.pixel(1, 0), rgb(255, 0, 254));
        QCOMPARE(dc.pixel(2, 0), rgb(7, 7, 7));
    }

    void iconIsDrawnOnTheMaskColourFirst()
    {
        // 32 by 32 icon: its own transparent part and its magenta part both let the ramp through.
        QImage icon(32, 32, QImage::Format_ARGB32);
        // The icon is fully transparent except a 4 by 4 opaque blue block at its top-left, and (1,
        // 1) is set to the mask colour.
        icon.fill(qRgba(0, 0, 0, 0));
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                icon.setPixel(x, y, qRgba(0, 0, 200, 255));
        icon.setPixel(1, 1, toQRgb(magenta));
        const QImage background = gradient(20, 20);
        QImage image = background;
        DeviceContext dc(image);
        // Smaller than the icon: only its top-left part shows.
        paintTransparentIcon(dc, 5, 5, 3, 3, icon, 0, 0, magenta);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                // Icon pixel (1, 1) lands on (6, 6); it is the mask colour, so the ramp shows
                // there.
                const bool blueHere = QRect(5, 5, 3, 3).contains(x, y) && QPoint(x, y) != QPoint(6, 6);
                const ColorRef expected = blueHere ? blue : fromQRgb(background.pixel(x, y));
                QVERIFY2(dc.pixel(x, y) == expected, qPrintable(QString("(%1, %2)").arg(x).arg(y)));
            }
    }

    // A soft rim lies over the destination through its alpha, not over the mask colour.
    void iconRimBlendsWithTheDestination_data()
    {
        QTest::addColumn<int>("xDest");
        QTest::addColumn<int>("xSrc");
        QTest::newRow("the icon's corner") << 1 << 0;
        // The block starts one column left of the icon, so in both rows the icon's first pixel
        // lands at x = 1.
        QTest::newRow("the block starting left of the icon") << 0 << -1;
    }
    void iconRimBlendsWithTheDestination()
    {
        QFETCH(int, xDest);
        QFETCH(int, xSrc);
        // Half-transparent blue, transparent, opaque blue.
        QImage icon(3, 1, QImage::Format_ARGB32);
        // Alpha 128 over (200, 100, 0) gives about (100, 50, 128): 200 * 127 / 255 ≈ 100, 100 *
        // 127 / 255 ≈ 50, and 255 * 128 / 255 = 128. The check allows one step for rounding.
        icon.setPixel(0, 0, qRgba(0, 0, 255, 128));
        icon.setPixel(1, 0, qRgba(255, 255, 255, 0));
        icon.setPixel(2, 0, qRgb(0, 0, 255));
        const ColorRef under = rgb(200, 100, 0);
        QImage image = makeSurface(5, 1, under);
        DeviceContext dc(image);
        paintTransparentIcon(dc, xDest, 0, 4, 1, icon, xSrc, 0, magenta);
        const int at = xDest - xSrc; // where the icon's first pixel lands
        const ColorRef rim = dc.pixel(at, 0);
        QVERIFY2(qAbs(redOf(rim) - 100) <= 1 && qAbs(greenOf(rim) - 50) <= 1 && qAbs(blueOf(rim) - 128) <= 1,
                 qPrintable(QString::number(rim, 16)));
        QCOMPARE(dc.pixel(at + 1, 0), under);
        QCOMPARE(dc.pixel(at + 2, 0), rgb(0, 0, 255));
        // The icon has 3 columns, so at + 3 lies past it even though the block is 4 wide.
        QCOMPARE(dc.pixel(at + 3, 0), under); // beyond the icon
        // at is 1 in both rows, so the column before the icon is checked too and must keep the
        // destination colour.
        if (at > 0)
            QCOMPARE(dc.pixel(at - 1, 0), under);
    }

    void nothingToCopyDrawsNothing()
    {
        const QImage background = gradient(4, 4);
        QImage image = background;
        DeviceContext dc(image);
        // A null source, a zero-wide block and a null icon; the whole image must compare equal to
        // the ramp afterwards.
        paintTransparent(dc, 0, 0, 4, 4, QImage(), 0, 0, magenta);
        paintTransparent(dc, 0, 0, 0, 4, bitmap(), 0, 0, magenta);
        paintTransparentIcon(dc, 0, 0, 4, 4, QImage(), 0, 0, magenta);
        QCOMPARE(image, background);
    }
};

QTEST_APPLESS_MAIN(tst_maskedcopy)
#include "tst_maskedcopy.moc"
