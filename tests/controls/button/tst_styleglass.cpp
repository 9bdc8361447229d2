// Style 9, checked pixel by pixel against its finished face, stated region by region from the
// look's description, and over two backgrounds through the window.

#include "faceregions.h"
#include "styledbutton.h"
#include "controls/button/buttonstate.h"
#include "platform/gdi/colorchannels.h"
#include "platform/gdi/rounding.h"
#include "platform/gdi/systemcolors.h"

#include <QTest>

#include <algorithm>

using Gdi::AddToChannels;
using Gdi::ColorRef;
using Gdi::rgb;

using Box = FaceRegions::Box;
using Colour = FaceRegions::Colour;

namespace {

// The finished face for base colour b, the same figure in every state. The bevel's column ramps
// run over R(k) = H / 2 - k rows, rounded half to even, so where an upper ramp ends and the lower
// one begins depends on the height: the lower one takes a row both name, and a row neither names
// shows what lies beneath.
FaceRegions glassFace(QSize size, ColorRef b)
{
    FaceRegions face(size, b);
    const int W = face.W, H = face.H;
    auto c = [b](int n) { return AddToChannels(b, n); };
    auto R = [H](int k) { return Gdi::roundHalfEven(H / 2.0 - k); };
    auto flat = [&](int n) { return Colour::flat(c(n)); };
    auto down = [&](int firstRow, int steps, int from, int to) { return Colour::down(firstRow, steps, c(from), c(to)); };
    auto across = [&](int firstColumn, int steps, int from, int to) {
        return Colour::across(firstColumn, steps, c(from), c(to));
    };

    // The middle ramp shows wherever nothing else lies in its box; b shows outside it.
    face.ground("middle ramp", {5, 2, W - 6, H - 4}, down(2, H - 6, 32, -32));

    // The top rim, broken over the middle of row 1.
    face.add("rim row 0", {Box::row(0, 3, W - 4)}, flat(48));
    face.add("rim row 1", {Box::row(1, 1, 4), Box::row(1, W - 5, W - 2)}, flat(48));
    face.add("row 1 below the rim", {Box::row(1, 5, W - 6)}, flat(0));

    // The left edge and bevel. Column 3's lower ramp and column 4's give rows to the spans in the
    // bottom-left corner.
    face.add("left edge", {Box::column(0, 0, H - 4)}, down(0, H - 4, 128, -128));
    face.add("column 2 upper bevel", {Box::column(2, 4, std::min(4 + R(7), R(2) - 1))}, down(4, R(7), 0, -37));
    face.add("column 2 lower bevel", {Box::column(2, R(2), R(2) + R(5))}, down(R(2), R(5), -37, -32));
    face.add("column 3 upper bevel", {Box::column(3, 3, std::min(3 + R(7), R(3) - 1))}, down(3, R(7), 0, -53));
    face.add("column 3 lower bevel", {Box::column(3, R(3), std::min(2 * R(3), H - 8)), Box::column(3, H - 6, 2 * R(3))},
             down(R(3), R(3), -53, -32));
    face.add("column 4 upper bevel", {Box::column(4, 2, std::min(2 + R(7), R(4) - 1))}, down(2, R(7), 0, -37));
    face.add("column 4 lower bevel", {Box::column(4, R(4), H - 8), Box::column(4, H - 5, R(4) + R(1))},
             down(R(4), R(1), -37, -32));
    face.add("column 5 upper bevel", {Box::column(5, 2, R(4) - 1)}, down(2, R(4), 37, 5));
    face.add("column 5 lower bevel", {Box::column(5, R(4), std::min(R(4) + R(3), H - 8))}, down(R(4), R(3), 5, -5));
    face.add("row H - 7 shade", {Box::row(H - 7, 3, 5)}, across(3, 2, -37, -32));
    face.add("row H - 6 shade", {Box::row(H - 6, 4, 7)}, across(4, 3, -56, -32));
    face.add("row H - 5 shade", {Box::row(H - 5, 5, 12)}, across(5, 7, -53, -32));
    face.add("glint", {Box::pixel(6, 3)}, flat(128));

    // The right edge and bevel, and the highlight streak under the rim.
    face.add("right edge", {Box::pixel(W - 2, 0), Box::column(W - 2, 2, H - 4)}, down(0, H - 4, 128, -128));
    face.add("outer right edge, upper", {Box::column(W - 1, 0, R(0) - 1)}, down(0, R(0), 128, -48));
    face.add("outer right edge, lower", {Box::column(W - 1, R(0), R(0) + R(4))}, down(R(0), R(4), -64, -8));
    face.add("streak row 2", {Box::row(2, W - 11, W - 4)}, across(W - 11, 7, 32, 0));
    face.add("streak row 3", {Box::row(3, W - 10, W - 5)}, across(W - 10, 5, 32, 0));
    face.add("streak row 4", {Box::row(4, W - 9, W - 6)}, across(W - 9, 3, 32, 0));
    face.add("column W - 4 upper bevel", {Box::column(W - 4, 4, std::min(4 + R(5), R(0) - 1))}, down(4, R(5), 0, -37));
    face.add("column W - 4 lower bevel", {Box::column(W - 4, R(0), R(0) + R(5))}, down(R(0), R(5), -37, -21));
    face.add("column W - 5 upper bevel", {Box::column(W - 5, 4, std::min(3 + R(4), R(0) - 1))}, down(3, R(4), 0, -48));
    face.add("column W - 5 lower bevel", {Box::column(W - 5, R(0), R(0) + R(5))}, down(R(0), R(5), -48, -37));
    face.add("column W - 6 upper bevel", {Box::column(W - 6, 5, std::min(2 + R(3), R(0) - 1))}, down(2, R(3), 0, -37));
    face.add("column W - 6 lower bevel", {Box::column(W - 6, R(0), R(0) + R(4))}, down(R(0), R(4), -37, -53));
    face.add("column W - 7 upper bevel", {Box::column(W - 7, 5, std::min(2 + R(4), R(0) - 1))}, down(2, R(4), 37, 5));
    face.add("column W - 7 lower bevel",
             {Box::column(W - 7, R(0), std::min(R(0) + R(4), H - 5)), Box::column(W - 7, H - 3, R(0) + R(4))},
             down(R(0), R(4), -5, -37));
    face.add("row H - 4 shade", {Box::row(H - 4, W - 15, W - 7)}, across(W - 15, 8, -32, -53));

    // The bottom edge and the corners.
    face.add("row H - 3", {Box::row(H - 3, 7, W - 8)}, flat(0));
    face.add("bottom edge", {Box::row(H - 2, 2, W - 4)}, flat(-128));
    face.add("bottom rim", {Box::row(H - 1, 3, W - 5)}, flat(-16));
    face.add("dark corner pixels", {Box::pixel(1, H - 3), Box::pixel(W - 3, H - 3)}, flat(-112));
    face.add("corner diagonal", {Box::pixel(W - 4, H - 1), Box::pixel(W - 3, H - 2), Box::pixel(W - 2, H - 3)}, flat(-21));
    return face;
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
        QTest::addColumn<ButtonState>("state");
        QTest::addColumn<bool>("focus");
        QTest::addColumn<bool>("custom");
        QTest::addColumn<ColorRef>("base");
        const ColorRef back = rgb(120, 160, 90), highlight = rgb(250, 120, 20);
        for (const QSize size : {QSize(20, 20), QSize(73, 29), QSize(81, 25), QSize(75, 23), QSize(75, 24),
                                 QSize(30, 30)}) {
            const QString at = QStringLiteral("%1x%2 ").arg(size.width()).arg(size.height());
            auto row = [&](const char *what, ButtonState state, bool focus, bool custom, ColorRef base) {
                QTest::newRow(qPrintable(at + what)) << size << state << focus << custom << base;
            };
            row("normal", StateNormal, false, false, rgb(197, 193, 185));
            row("normal, focused: no focus shown", StateNormal, true, false, rgb(197, 193, 185));
            row("hot", StateHot, false, false, rgb(213, 209, 201));
            row("pressed", StatePressed, false, false, rgb(236, 232, 224));
            row("disabled", StateDisabled, false, false, rgb(227, 223, 215));
            row("custom normal follows the back colour", StateNormal, false, true, AddToChannels(back, -15));
            row("custom hot follows the highlight", StateHot, false, true, AddToChannels(highlight, 1));
            row("custom pressed follows the highlight", StatePressed, false, true, AddToChannels(highlight, 24));
            row("custom disabled follows the back colour", StateDisabled, false, true, AddToChannels(back, 15));
        }
    }
    void wholeFace()
    {
        QFETCH(QSize, size);
        QFETCH(ButtonState, state);
        QFETCH(bool, focus);
        QFETCH(bool, custom);
        QFETCH(ColorRef, base);
        StyledButton b(9, size, {custom, rgb(120, 160, 90), rgb(250, 120, 20), true});
        QVERIFY(b.bringTo(state, focus));
        QCOMPARE(b.button->surfaceBackColor(), base);
        const QString difference = b.differenceFrom(glassFace(size, base), QStringLiteral("style9 ") + QTest::currentDataTag());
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
