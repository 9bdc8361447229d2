// Style 9, checked pixel by pixel against colour maps built from the look's painting steps, and
// over two backgrounds through the window.

#include "styledbutton.h"
#include "platform/gdi/colorchannels.h"
#include "platform/gdi/rounding.h"
#include "platform/gdi/systemcolors.h"

#include <QTest>

using Gdi::AddToChannels;
using Gdi::ColorRef;
using Gdi::rgb;

namespace {

constexpr ColorRef ClassicFace = rgb(212, 208, 200);

FaceMap glass(int W, int H, ColorRef b)
{
    auto c = [b](int n) { return AddToChannels(b, n); };
    auto R = [H](int k) { return Gdi::roundHalfEven(H / 2.0 - k); };
    FaceMap m(W, H, b);
    m.ramp(2, H - 4, 5, W - 6, c(32), c(-32));
    m.ramp(0, H - 4, 0, 0, c(128), c(-128));
    m.ramp(4, 4 + R(7), 2, 2, b, c(-37));
    m.ramp(3, 3 + R(7), 3, 3, b, c(-53));
    m.ramp(2, 2 + R(7), 4, 4, b, c(-37));
    m.ramp(2, 2 + R(4), 5, 5, c(37), c(5));
    m.ramp(R(2), R(2) + R(5), 2, 2, c(-37), c(-32));
    m.ramp(R(3), 2 * R(3), 3, 3, c(-53), c(-32));
    m.ramp(R(4), R(4) + R(1), 4, 4, c(-37), c(-32));
    m.ramp(R(4), R(4) + R(3), 5, 5, c(5), c(-5));
    m.span(H - 5, 5, 12, c(-53), c(-32));
    m.span(H - 6, 4, 7, c(-56), c(-32));
    m.span(H - 7, 3, 5, c(-37), c(-32));
    m.ramp(0, H - 4, W - 2, W - 2, c(128), c(-128));
    m.ramp(0, R(0), W - 1, W - 1, c(128), c(-48));
    m.ramp(R(0), R(0) + R(4), W - 1, W - 1, c(-64), c(-8));
    m.ramp(4, 4 + R(5), W - 4, W - 4, b, c(-37));
    m.ramp(3, 3 + R(4), W - 5, W - 5, b, c(-48));
    m.ramp(2, 2 + R(3), W - 6, W - 6, b, c(-37));
    m.ramp(2, 2 + R(4), W - 7, W - 7, c(37), c(5));
    m.ramp(R(0), R(0) + R(5), W - 4, W - 4, c(-37), c(-21));
    m.ramp(R(0), R(0) + R(5), W - 5, W - 5, c(-48), c(-37));
    m.ramp(R(0), R(0) + R(4), W - 6, W - 6, c(-37), c(-53));
    m.ramp(R(0), R(0) + R(4), W - 7, W - 7, c(-5), c(-37));
    m.span(H - 4, W - 15, W - 7, c(-32), c(-53));
    m.row(0, 3, W - 4, c(48));
    m.row(1, 1, W - 2, c(48));
    m.row(1, 5, W - 6, b);
    m.span(2, W - 11, W - 4, c(32), b);
    m.span(3, W - 10, W - 5, c(32), b);
    m.span(4, W - 9, W - 6, c(32), b);
    m.pixel(6, 3, c(128));
    m.row(H - 1, 3, W - 4, c(-16));
    m.row(H - 2, 2, W - 4, c(-128));
    m.row(H - 3, 7, W - 8, b);
    m.pixel(1, H - 3, c(-112));
    m.pixel(W - 3, H - 3, c(-112));
    m.pixel(W - 4, H - 1, c(-21));
    m.pixel(W - 3, H - 2, c(-21));
    m.pixel(W - 2, H - 3, c(-21));
    return m;
}

} // namespace

class tst_styleglass : public QObject {
    Q_OBJECT
    const Gdi::ScopedSystemColors m_colours{Gdi::SystemColorSource::ClassicTable};

private Q_SLOTS:
    void cleanup() { Gdi::resetClassicTable(); }

    void wholeFace_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("focus");
        QTest::addColumn<bool>("custom");
        QTest::addColumn<ColorRef>("base");
        const ColorRef back = rgb(120, 160, 90), highlight = rgb(250, 120, 20);
        for (const QSize size : {QSize(20, 20), QSize(73, 29), QSize(81, 25), QSize(75, 23), QSize(75, 24),
                                 QSize(30, 30)}) {
            const QString at = QStringLiteral("%1x%2 ").arg(size.width()).arg(size.height());
            auto row = [&](const char *what, int state, bool focus, bool custom, ColorRef base) {
                QTest::newRow(qPrintable(at + what)) << size << state << focus << custom << base;
            };
            row("normal", 1, false, false, rgb(197, 193, 185));
            row("normal, focused: no focus shown", 1, true, false, rgb(197, 193, 185));
            row("hot", 2, false, false, rgb(213, 209, 201));
            row("pressed", 3, false, false, rgb(236, 232, 224));
            row("disabled", 4, false, false, rgb(227, 223, 215));
            row("custom normal follows the back colour", 1, false, true, AddToChannels(back, -15));
            row("custom hot follows the highlight", 2, false, true, AddToChannels(highlight, 1));
            row("custom pressed follows the highlight", 3, false, true, AddToChannels(highlight, 24));
            row("custom disabled follows the back colour", 4, false, true, AddToChannels(back, 15));
        }
    }
    void wholeFace()
    {
        QFETCH(QSize, size);
        QFETCH(int, state);
        QFETCH(bool, focus);
        QFETCH(bool, custom);
        QFETCH(ColorRef, base);
        StyledButton b(9, size, {custom, rgb(120, 160, 90), rgb(250, 120, 20), true});
        QVERIFY(b.bringTo(state, focus));
        QCOMPARE(b.button->surfaceBackColor(), base);
        const FaceMap map = glass(size.width(), size.height(), base);
        const QString difference = b.differenceFrom(map, QStringLiteral("style9 ") + QTest::currentDataTag());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // The bright left edge runs from white down to the base less 128 in every state.
        QCOMPARE(Gdi::fromQRgb(b.button->surface().pixel(0, 2)), FaceMap::rampLine(AddToChannels(base, 128),
                                                                                  AddToChannels(base, -128),
                                                                                  size.height() - 4, 2));
    }

    // Half the height less k, rounded half to even, as the bevel uses it; the figures of the
    // look's description.
    void bevelLengths_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("rows");
        QTest::newRow("H 20, 7") << 20 << 7 << 3;
        QTest::newRow("H 21, 7") << 21 << 7 << 4;
        QTest::newRow("H 23, 7") << 23 << 7 << 4;
        QTest::newRow("H 25, 7") << 25 << 7 << 6;
        QTest::newRow("H 25, 4") << 25 << 4 << 8;
        QTest::newRow("H 24, 7") << 24 << 7 << 5;
        QTest::newRow("H 24, 0") << 24 << 0 << 12;
    }
    void bevelLengths()
    {
        QFETCH(int, height);
        QFETCH(int, k);
        QFETCH(int, rows);
        // Column 4's upper bevel ramp runs from row 2 to row 2 + R(H/2 - 7), from b to b - 37;
        // column W - 7's from row 2 to 2 + R(H/2 - 4), ending in b + 5; column W - 1's lower
        // ramp starts at row R(H/2) in b - 64.
        StyledButton b(9, QSize(75, height));
        const QImage &image = b.button->surface();
        const ColorRef base = rgb(197, 193, 185);
        if (k == 7) {
            QCOMPARE(Gdi::fromQRgb(image.pixel(4, 2 + rows)), AddToChannels(base, -37));
        } else if (k == 4) {
            QCOMPARE(Gdi::fromQRgb(image.pixel(75 - 7, 2 + rows)), AddToChannels(base, 5));
        } else {
            QCOMPARE(Gdi::fromQRgb(image.pixel(74, rows)), AddToChannels(base, -64));
        }
    }
};

QTEST_MAIN(tst_styleglass)
#include "tst_styleglass.moc"
