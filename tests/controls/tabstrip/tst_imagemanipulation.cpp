/*
 * Paints test pictures through cImageManipulation onto surfaces filled with Under, then checks
 * every pixel. squareOn builds each source: a green square on a background that the mask colour or
 * the icon's alpha should leave out, so only the square may change the target. The classic system
 * colour table is held for the life of the test object. The cases cover bitmaps, icons, kinds that
 * draw nothing, a zero size, a source offset and an icon file with a half-transparent rim.
 */
#include "controls/tabstrip/imagemanipulation.h"

#include "platform/gdi/colortranslation.h"
#include "platform/gdi/devicecontext.h"
#include "platform/gdi/systemcolors.h"
#include "platform/picturefile.h"
#include "support/softrimicon.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// The colour the target surfaces start with; any pixel the paint should leave alone must still
// read this value afterwards.
const Gdi::ColorRef Under = Gdi::rgb(10, 20, 30);

// A 16 x 16 picture of `background` with a green 8 x 8 square at (4, 4).
QImage squareOn(QColor background)
{
    // ARGB32 keeps the alpha channel, so the icon rows' background of alpha 0 stays transparent
    // instead of being flattened to black.
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(background);
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x)
            image.setPixel(x, y, qRgb(0, 160, 0));
    return image;
}

} // namespace

class tst_imagemanipulation : public QObject {
    Q_OBJECT
    const Gdi::ScopedSystemColors m_colours{Gdi::SystemColorSource::ClassicTable};

private Q_SLOTS:

    void pictures_data()
    {
        // Kind is carried as an int column. Mask is the colour treated as transparent, size is the
        // block copied from the source's top-left corner, and drawn says whether any green is
        // expected at all.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<quint32>("mask");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("drawn");
        const quint32 magenta = Gdi::rgb(255, 0, 255);
        QTest::newRow("bitmap on magenta") << int(Picture::Kind::Bitmap) << QColor(255, 0, 255) << magenta
                                           << QSize(16, 16) << true;
        // The mask here is BtnFace's encoded system reference rather than a colour; the row
        // expects it to resolve, under the classic table, to the background 212, 208, 200.
        QTest::newRow("mask a system colour") << int(Picture::Kind::Bitmap) << QColor(212, 208, 200)
                                              << quint32(Gdi::systemColorValue(Gdi::SystemColor::BtnFace))
                                              << QSize(16, 16) << true;
        // The icon's surround is transparent black, which does not match the magenta mask, so only
        // the image's own alpha can keep it off the target.
        QTest::newRow("icon, transparent around the square") << int(Picture::Kind::Icon)
                                                             << QColor(0, 0, 0, 0) << magenta
                                                             << QSize(16, 16) << true;
        // An 8 x 8 copy takes source 0..7, which holds just the square's top-left 4 x 4 block at
        // 4..7, so green is expected only at target 9..12.
        QTest::newRow("icon cut to its top-left part") << int(Picture::Kind::Icon) << QColor(0, 0, 0, 0)
                                                       << magenta << QSize(8, 8) << true;
        // Kind::Other and Kind::None draw nothing even though the image holds a square on the mask
        // colour.
        QTest::newRow("metafile") << int(Picture::Kind::Other) << QColor(255, 0, 255) << magenta
                                  << QSize(16, 16) << false;
        QTest::newRow("empty picture") << int(Picture::Kind::None) << QColor(255, 0, 255) << magenta
                                       << QSize(16, 16) << false;
        // A zero width alone is enough to draw nothing.
        QTest::newRow("empty size") << int(Picture::Kind::Bitmap) << QColor(255, 0, 255) << magenta
                                    << QSize(0, 16) << false;
    }

    void pictures()
    {
        QFETCH(int, kind);
        QFETCH(QColor, background);
        QFETCH(quint32, mask);
        QFETCH(QSize, size);
        QFETCH(bool, drawn);
        QImage target = Gdi::makeSurface(30, 30, Under);
        Gdi::DeviceContext dc(target);
        const Picture picture{Picture::Kind(kind), squareOn(background)};
        cImageManipulation().PaintTransparentPicture(dc, picture, 5, 5, size.width(), size.height(), 0, 0, mask);

        // The picture lands at (5, 5), so the square at source 4..11 covers target 9..16 where
        // inSquare holds; inCopy trims that to the copied width and height.
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 30; ++x) {
                const bool inSquare = x >= 9 && x < 17 && y >= 9 && y < 17;
                const bool inCopy = x < 5 + size.width() && y < 5 + size.height();
                const Gdi::ColorRef expected = drawn && inSquare && inCopy ? Gdi::rgb(0, 160, 0) : Under;
                QCOMPARE(dc.pixel(x, y), expected);
            }
        }
    }

    void sourceOffset()
    {
        QImage target = Gdi::makeSurface(20, 20, Under);
        Gdi::DeviceContext dc(target);
        // The block at (4, 4) of the source: the square lands at the destination's corner.
        cImageManipulation().PaintTransparentDC(dc, 0, 0, 10, 10, squareOn(QColor(255, 0, 255)), 4, 4);
        // Source 4..11 on each axis is green and maps to destination 0..7. (8, 8) comes from the
        // magenta source pixel (12, 12), which must be left out although the call passes no mask
        // colour.
        QCOMPARE(dc.pixel(0, 0), Gdi::rgb(0, 160, 0));
        QCOMPARE(dc.pixel(7, 7), Gdi::rgb(0, 160, 0));
        QCOMPARE(dc.pixel(8, 8), Under);
    }

    // An icon file as a tab shows it: what the icon leaves transparent shows the tab beneath, its
    // soft rim is blended with the tab, and its body is drawn as it is.
    void iconFileOnATab()
    {
        QTemporaryDir dir;
        const QString path = SoftRimIcon::writeFile(QDir(dir.path()));
        QVERIFY(!path.isEmpty());
        const std::optional<Picture> icon = loadPictureFile(path);
        QVERIFY(icon);

        QImage target = Gdi::makeSurface(30, 30, Under);
        Gdi::DeviceContext dc(target);
        // No mask colour is passed; the rim's partial alpha must blend with the surface, not
        // replace it.
        cImageManipulation().PaintTransparentPicture(dc, *icon, 5, 5, 16, 16);
        // Half of the rim's blue over half of what lies beneath.
        const auto blend = [](int under) { return (255 * 128 + under * 127) / 255; };
        // Worked values with Under = 10, 20, 30: red 10 x 127 / 255 = 4, green 20 x 127 / 255 = 9,
        // and blue (32640 + 3810) / 255 = 142, all rounded down by integer division.
        const Gdi::ColorRef rim = Gdi::rgb(Gdi::redOf(Under) * 127 / 255, Gdi::greenOf(Under) * 127 / 255,
                                           blend(Gdi::blueOf(Under)));
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 30; ++x) {
                const QPoint inIcon(x - 5, y - 5);
                Gdi::ColorRef expected = Under;
                // In icon coordinates the 8 x 8 body at (4, 4) is solid blue and the ring out to
                // the 12 x 12 block at (2, 2) is rim. Everything else, inside or outside the icon,
                // must still read Under.
                if (QRect(4, 4, 8, 8).contains(inIcon))
                    expected = Gdi::rgb(0, 0, 255);
                else if (QRect(2, 2, 12, 12).contains(inIcon))
                    expected = rim;
                const Gdi::ColorRef seen = dc.pixel(x, y);
                // Each channel may differ by one step of rounding. The failure message gives the
                // position and the pixel in hexadecimal.
                QVERIFY2(qAbs(Gdi::redOf(seen) - Gdi::redOf(expected)) <= 1
                             && qAbs(Gdi::greenOf(seen) - Gdi::greenOf(expected)) <= 1
                             && qAbs(Gdi::blueOf(seen) - Gdi::blueOf(expected)) <= 1,
                         qPrintable(QStringLiteral("(%1, %2): %3").arg(x).arg(y).arg(seen, 6, 16)));
            }
        }
    }
};

QTEST_MAIN(tst_imagemanipulation)
#include "tst_imagemanipulation.moc"
