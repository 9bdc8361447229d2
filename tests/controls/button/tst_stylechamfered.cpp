// Style 8, checked pixel by pixel against its finished-face table, through the button itself.

#include "controls/button/skinbutton.h"
#include "buttonevents.h"
#include "fakebuttonhost.h"
#include "platform/gdi/colorchannels.h"
#include "platform/gdi/rounding.h"
#include "platform/gdi/surfacepng.h"
#include "platform/gdi/systemcolors.h"
#include "platform/propertybag.h"

#include <QTest>

#include <cmath>

using Gdi::ColorRef;
using Gdi::rgb;

struct FaceColours {
    // Aggregate initialisers below depend on this member order.
    ColorRef base, top, bottom, upperLeft, lowerRight, frame, shadow, corner;
};
// Needed for QTest::addColumn<FaceColours> and QFETCH.
Q_DECLARE_METATYPE(FaceColours)

class tst_stylechamfered : public QObject {
    Q_OBJECT
    const Gdi::ScopedSystemColors m_colours{Gdi::SystemColorSource::ClassicTable};

    // A ramp line: the channel step rounded to single precision, the line rounded half to even.
    static ColorRef rampLine(ColorRef from, ColorRef to, int n, int i)
    {
        auto channel = [&](int shift) {
            const int f = int((from >> shift) & 255), t = int((to >> shift) & 255);
            // The step is rounded to float before use, so its rounding error grows with i; for
            // example 227 to 197 over n = 20 gives a step of exactly -1.5, and at i = 3 the value
            // 222.5 rounds half to even to 222.
            const float step = float(t - f) / float(n);
            return Gdi::roundHalfEven(f + double(step) * i);
        };
        // ColorRef keeps red in the low byte, so shifts 0, 8 and 16 take red, green and blue.
        return rgb(channel(0), channel(8), channel(16));
    }

    // The finished face, before the region clips it.
    static ColorRef expected(int x, int y, int W, int H, const FaceColours &c)
    {
        auto at = [&](int px, int py) { return x == px && y == py; };
        // First match wins, so these checks run from most specific to least. For a 20x20 button
        // the corner pixels are (17, 19), (18, 18) and (19, 17).
        if (at(W - 3, H - 1) || at(W - 2, H - 2) || at(W - 1, H - 3))
            return c.corner;
        if (at(W - 3, H - 2) || at(W - 2, H - 3))
            return c.shadow;
        // The four inner corners of the frame, which no later rule would reach; (W - 3, H - 3)
        // would otherwise fall through to base.
        if (at(1, 1) || at(1, H - 3) || at(W - 3, 1) || at(W - 3, H - 3))
            return c.frame;
        const bool innerColumns = x >= 2 && x <= W - 4;
        const bool innerRows = y >= 2 && y <= H - 4;
        // The gradient spans rows 2 to H - 4, so i runs from 0 to n = H - 6 and both ends are hit
        // exactly: at 25 pixels high, top at row 2, bottom at row 21.
        if (innerRows && innerColumns)
            return rampLine(c.top, c.bottom, H - 6, y - 2);
        // Column W - 3 beside the gradient stays flat base.
        if (x == W - 3 && innerRows)
            return c.base;
        if ((y == 1 && innerColumns) || (x == 1 && innerRows))
            return c.upperLeft;
        if (y == H - 3 && innerColumns)
            return c.lowerRight;
        // The outer frame runs along rows 0 and H - 2 and columns 0 and W - 2, leaving row H - 1
        // and column W - 1 for the shadow.
        if (((y == 0 || y == H - 2) && innerColumns) || ((x == 0 || x == W - 2) && innerRows))
            return c.frame;
        if ((y == H - 1 && x >= 3 && x <= W - 4) || (x == W - 1 && y >= 3 && y <= H - 4))
            return c.shadow;
        // Anything unmatched, such as (0, 0), is base; the region clips the outer corners.
        return c.base;
    }

    struct Placed {
        std::unique_ptr<QWidget> window;
        // Non-owning: the window is the parent and owns the button, so the pointer stays valid
        // while window does.
        skinButton *button;
    };

    static Placed place(const QSize &size, bool custom, ColorRef back, ColorRef highlight)
    {
        auto window = std::make_unique<QWidget>();
        auto *button = new skinButton(std::make_unique<FakeButtonHost>(), window.get());
        button->setGeometry(QRect(QPoint(0, 0), size));
        PropertyBag bag;
        bag.write<qint32>("Style", 8);
        // Empty caption, so no text is drawn over the face that expected() does not model.
        bag.write<QString>("Caption", QString());
        // The key uses the spelling WriteProperties writes.
        bag.write<bool>("USeCustomColors", custom);
        bag.write<ColorRef>("BackColor", back);
        bag.write<ColorRef>("HighlightColor", highlight);
        button->ReadProperties(bag);
        // The window is exactly the button's size, so grabbing (0, 0, W, H) covers only the
        // button.
        window->resize(size);
        window->show();
        return {std::move(window), button};
    }

    static void bringTo(skinButton *b, int state, bool focus)
    {
        ButtonEvents::bringTo(b, state, focus);
        // Checks the helper really reached the requested state before any pixel is compared.
        QCOMPARE(int(b->state()), state);
    }

private Q_SLOTS:
    void cleanup()
    {
        // Undoes the BtnFace change wholeFace makes, so every test starts from the classic table.
        Gdi::resetClassicTable();
    }

    void wholeFace_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<ColorRef>("systemFace");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("focus");
        QTest::addColumn<bool>("custom");
        QTest::addColumn<ColorRef>("back");
        QTest::addColumn<ColorRef>("highlight");
        QTest::addColumn<FaceColours>("colours");

        const ColorRef classic = rgb(212, 208, 200), white = rgb(255, 255, 255);
        // Classic face 212: top and bottom are base ±15, frame base - 48, shadow base - 27, corner
        // base - 12.
        const FaceColours normal{classic, rgb(227, 223, 215), rgb(197, 193, 185), white, classic,
                                 rgb(164, 160, 152), rgb(185, 181, 173), rgb(200, 196, 188)};
        const FaceColours hot{rgb(227, 223, 215), rgb(242, 238, 230), classic, white, rgb(227, 223, 215),
                              rgb(164, 160, 152), rgb(185, 181, 173), rgb(200, 196, 188)};
        const FaceColours pressed{rgb(227, 223, 215), classic, rgb(242, 238, 230), rgb(227, 223, 215), white,
                                  rgb(164, 160, 152), rgb(185, 181, 173), rgb(200, 196, 188)};
        FaceColours normalFocused = normal;
        // Focus darkens frame, shadow and corner by another 48: 164 to 116, 185 to 137, 200 to
        // 152.
        normalFocused.frame = rgb(116, 112, 104);
        normalFocused.shadow = rgb(137, 133, 125);
        normalFocused.corner = rgb(152, 148, 140);
        FaceColours hotFocused = hot;
        hotFocused.frame = normalFocused.frame;
        hotFocused.shadow = normalFocused.shadow;
        hotFocused.corner = normalFocused.corner;

        for (const QSize size : {QSize(20, 20), QSize(73, 29), QSize(81, 25)}) {
            const QString at = QStringLiteral("%1x%2 ").arg(size.width()).arg(size.height());
            auto row = [&](const char *what, int state, bool focus, const FaceColours &c) {
                // Classic BtnFace, no custom colours, so the zero back and highlight values go
                // unused.
                QTest::newRow(qPrintable(at + what)) << size << classic << state << focus << false << 0u << 0u << c;
            };
            row("normal", 1, false, normal);
            row("hot", 2, false, hot);
            row("pressed", 3, false, pressed);
            // State 4 is drawn with the same colours as hot.
            row("disabled looks hot", 4, false, hot);
            row("normal, focused", 1, true, normalFocused);
            row("hot, focused", 2, true, hotFocused);
            row("pressed, focused: frame unchanged", 3, true, pressed);
        }
        const ColorRef light = rgb(240, 240, 240);
        // Face 240: top 240 + 15 clamps to 255; frame 192 is 240 - 48, and focus takes it to 144.
        QTest::newRow("73x29 face 240, focused")
            << QSize(73, 29) << light << 1 << true << false << 0u << 0u
            << FaceColours{light, rgb(255, 255, 255), rgb(225, 225, 225), rgb(255, 255, 255), light,
                           rgb(144, 144, 144), rgb(165, 165, 165), rgb(180, 180, 180)};
        QTest::newRow("73x29 face 240")
            << QSize(73, 29) << light << 1 << false << false << 0u << 0u
            << FaceColours{light, rgb(255, 255, 255), rgb(225, 225, 225), rgb(255, 255, 255), light,
                           rgb(192, 192, 192), rgb(213, 213, 213), rgb(228, 228, 228)};
        // With custom colours the hot face follows the highlight, while frame, shadow and corner
        // keep following the back colour (0, 0, 128), the same as in the normal row below.
        QTest::newRow("81x25 custom, hot")
            << QSize(81, 25) << classic << 2 << false << true << rgb(0, 0, 128) << rgb(255, 200, 0)
            << FaceColours{rgb(255, 200, 0), rgb(255, 215, 15), rgb(240, 185, 0), rgb(255, 255, 96),
                           rgb(255, 200, 0), rgb(0, 0, 80), rgb(21, 21, 101), rgb(36, 36, 116)};
        QTest::newRow("81x25 custom, normal")
            << QSize(81, 25) << classic << 1 << false << true << rgb(0, 0, 128) << rgb(255, 200, 0)
            << FaceColours{rgb(0, 0, 128), rgb(15, 15, 143), rgb(0, 0, 113), rgb(96, 96, 224),
                           rgb(0, 0, 128), rgb(0, 0, 80), rgb(21, 21, 101), rgb(36, 36, 116)};
    }
    void wholeFace()
    {
        QFETCH(QSize, size);
        QFETCH(ColorRef, systemFace);
        QFETCH(int, state);
        QFETCH(bool, focus);
        QFETCH(bool, custom);
        QFETCH(ColorRef, back);
        QFETCH(ColorRef, highlight);
        QFETCH(FaceColours, colours);
        // Set before placing, so the first paint already uses this face colour.
        Gdi::setClassicColor(Gdi::SystemColor::BtnFace, systemFace);
        Placed p = place(size, custom, back, highlight);
        bringTo(p.button, state, focus);
        // The drawn image before the mask clips it, so clipped corners are still compared with
        // expected().
        const QImage &image = p.button->surface();
        QCOMPARE(image.size(), size);
        Gdi::writeSurfaceForReview(image, QStringLiteral("style8 ") + QTest::currentDataTag());
        const int W = size.width(), H = size.height();
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                const ColorRef got = Gdi::fromQRgb(image.pixel(x, y));
                const ColorRef want = expected(x, y, W, H, colours);
                // Fails on the first differing pixel, giving its position and both colours.
                if (got != want)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, not %4")
                                         .arg(x).arg(y).arg(ButtonEvents::colorText(got), ButtonEvents::colorText(want))));
            }
        }
    }

    void rampEnds()
    {
        Placed p = place(QSize(75, 20), false, 0, 0);
        const QImage &image = p.button->surface();
        QCOMPARE(Gdi::fromQRgb(image.pixel(10, 2)), rgb(227, 223, 215));
        // At 20 pixels high n = 14, so row 16 is i = 14 and shows the exact bottom colour.
        QCOMPARE(Gdi::fromQRgb(image.pixel(10, 16)), rgb(197, 193, 185)); // 15 rows: 2 to 16
    }

    void systemColourChangeShowsAtTheNextPaint()
    {
        Placed p = place(QSize(75, 25), false, 0, 0);
        Gdi::setClassicColor(Gdi::SystemColor::BtnFace, rgb(240, 240, 240));
        // The change is not seen until a repaint: (0, 5) is the frame column and still shows 212 -
        // 48 = 164.
        QCOMPARE(Gdi::fromQRgb(p.button->surface().pixel(0, 5)), rgb(164, 160, 152));
        p.button->Refresh();
        // After Refresh the frame follows the new face: 240 - 48 = 192.
        QCOMPARE(Gdi::fromQRgb(p.button->surface().pixel(0, 5)), rgb(192, 192, 192));
    }

    // What the window shows over two different backgrounds: the face inside the region, the
    // background outside it, and the region never cuts into the face.
    void regionClipsTheCornersOnly_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("20x20") << QSize(20, 20);
        QTest::newRow("73x29") << QSize(73, 29);
        QTest::newRow("81x25") << QSize(81, 25);
    }
    void regionClipsTheCornersOnly()
    {
        QFETCH(QSize, size);
        const int W = size.width(), H = size.height();
        Placed p = place(size, false, 0, 0);
        // The widget's mask region, checked point by point below.
        const QRegion region = p.button->mask();
        const FaceColours normal{rgb(212, 208, 200), rgb(227, 223, 215), rgb(197, 193, 185), rgb(255, 255, 255),
                                 rgb(212, 208, 200), rgb(164, 160, 152), rgb(185, 181, 173), rgb(200, 196, 188)};
        for (const QPoint corner : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(W - 1, 0),
                                    QPoint(W - 1, H - 1), QPoint(0, H - 1)})
            QVERIFY2(!region.contains(corner), qPrintable(QStringLiteral("(%1, %2)").arg(corner.x()).arg(corner.y())));

        // Grabbing the window over red and then blue shows which pixels the button covers: only
        // they agree across both grabs.
        QImage shown[2];
        const QColor backgrounds[2] = {Qt::red, Qt::blue};
        for (int i = 0; i < 2; ++i) {
            QPalette palette;
            palette.setColor(QPalette::Window, backgrounds[i]);
            p.window->setPalette(palette);
            p.window->setAutoFillBackground(true);
            shown[i] = p.window->grab(QRect(0, 0, W, H)).toImage().convertToFormat(QImage::Format_RGB32);
        }
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                const ColorRef want = expected(x, y, W, H, normal);
                // Base-coloured pixels outside the gradient box are exempt from the containment
                // check; only their shown colour is compared below.
                const bool painted = want != normal.base || (x >= 2 && x <= W - 4 && y >= 2 && y <= H - 4);
                const QString where = QStringLiteral("(%1, %2)").arg(x).arg(y);
                if (painted)
                    QVERIFY2(region.contains(QPoint(x, y)), qPrintable(where + " is cut off"));
                for (int i = 0; i < 2; ++i) {
                    // Forces alpha opaque so that only the colour channels are compared.
                    const QRgb got = shown[i].pixel(x, y) | 0xFF000000u;
                    const QRgb expect = region.contains(QPoint(x, y)) ? Gdi::toQRgb(want) : backgrounds[i].rgb();
                    QVERIFY2(got == expect, qPrintable(where));
                }
            }
        }
    }
};

QTEST_MAIN(tst_stylechamfered)
#include "tst_stylechamfered.moc"
