// Style 7, checked pixel by pixel against its finished face, stated region by region from the
// look's table, and over two backgrounds through the window.

#include "faceregions.h"
#include "styledbutton.h"
#include "controls/button/buttonstate.h"
#include "platform/gdi/colorchannels.h"
#include "platform/gdi/systemcolors.h"

#include <QTest>

using Gdi::ColorRef;
using Gdi::rgb;
using Box = FaceRegions::Box;
using Colour = FaceRegions::Colour;

namespace {

// Face colour the rows expect when custom is false; plus(ClassicFace, 8) gives rgb(220, 216, 208),
// which figures() reads back as the normal background.
constexpr ColorRef ClassicFace = rgb(212, 208, 200);
// Installed as the classic Highlight colour before painting, and the ring colour K when custom is
// false: plus(SystemHighlight, 21) = rgb(70, 127, 218), the hot ring row in figures().
constexpr ColorRef SystemHighlight = rgb(49, 106, 197);

// Adds n to each channel of colour through Gdi::AddToChannels; every expected colour below is
// built this way from F, K or base.
ColorRef plus(ColorRef colour, int n) { return Gdi::AddToChannels(colour, n); }

// The face of every state but pressed for face colour F; `ring` in ring colour K.
FaceRegions raisedFace(QSize size, ButtonState state, bool ring, ColorRef F, ColorRef K)
{
    // The look's table: base offset from F, ramp step and corner dot offset from F, by state.
    struct Rule {
        // base is added to F to give the fill, step spreads the middle ramp from base + step down
        // to base - step, and dots is added to F for the corner dots of the outline.
        int base, step, dots;
    };
    // Hot and disabled have their own rows and every other state uses the normal one. For hot on
    // the classic face, base = 212 + 24 = 236, so rgb(236, 232, 224), and the middle ramp runs
    // from rgb(252, 248, 240) to rgb(220, 216, 208), the figures checked for hot.
    const Rule rule = state == StateHot ? Rule{24, 16, -21} : state == StateDisabled ? Rule{18, 15, 5} : Rule{8, 15, -21};
    const ColorRef base = plus(F, rule.base);
    FaceRegions face(size, base);
    const int W = face.W, H = face.H;
    // For normal on the classic face, base is rgb(220, 216, 208), so the outline is rgb(124, 120,
    // 112) and the dots F - 21 = rgb(191, 187, 179), the two pixels figures() reads on row 0.
    face.addSoftOutline(plus(base, -96), plus(F, rule.dots));
    // The ring takes rows 2 and H - 3 from the ramps.
    const int top = ring ? 3 : 2, bottom = ring ? H - 4 : H - 3;
    // Only the box shrinks with the ring; the span given to Colour::down does not, so each row the
    // ring leaves to the ramp keeps the colour it has without a ring.
    face.add("middle ramp", {{2, top, W - 3, bottom}},
             Colour::down(1, H - 3, plus(base, rule.step), plus(base, -rule.step)));
    // The side columns keep the same offsets in every raised state: the left one runs lighter,
    // base + 21 to base - 21, and the right one darker, base - 5 to base - 32.
    face.add("left ramp", {Box::column(1, top, bottom)}, Colour::down(2, H - 5, plus(base, 21), plus(base, -21)));
    face.add("right ramp", {Box::column(W - 2, top, bottom)}, Colour::down(2, H - 5, plus(base, -5), plus(base, -32)));
    if (ring) {
        // Rows 1 and H - 2 stop one pixel short of rows 2 and H - 3 at each end, inside the corner
        // dots. For hot at height 29 the ring reads rgb(70, 127, 218) on rows 1 and 2, rgb(44,
        // 101, 192) on row 26 and rgb(28, 85, 176) on row 27.
        face.add("ring row 1", {Box::row(1, 2, W - 3)}, Colour::flat(plus(K, 21)));
        face.add("ring row 2", {Box::row(2, 1, W - 2)}, Colour::flat(plus(K, 21)));
        face.add("ring row H - 3", {Box::row(H - 3, 1, W - 2)}, Colour::flat(plus(K, -5)));
        face.add("ring row H - 2", {Box::row(H - 2, 2, W - 3)}, Colour::flat(plus(K, -21)));
    } else {
        // These two rows are offset from F, not from base: row 1 is rgb(233, 229, 221) and row 27
        // of a 29-high face rgb(175, 171, 163) on the classic face.
        face.add("row 1", {Box::row(1, 2, W - 3)}, Colour::flat(plus(F, 21)));
        face.add("row H - 2", {Box::row(H - 2, 2, W - 3)}, Colour::flat(plus(F, -37)));
    }
    return face;
}

// The pressed face for face colour F; outside it the background of the previous paint stays.
FaceRegions pressedFace(QSize size, ColorRef F, ColorRef previousBack)
{
    // The pressed fill sits 9 below F, where every raised state sits above it.
    const ColorRef base = plus(F, -9);
    // The face starts from the earlier background, not from base, so any pixel no region covers
    // must still hold the colour of the paint before the press.
    FaceRegions face(size, previousBack);
    const int W = face.W, H = face.H;
    face.addSoftOutline(plus(base, -96), plus(F, -21));
    // The light and dark edge rows of the raised face swap: the top row is darker and the bottom
    // row lighter.
    face.add("row 1", {Box::row(1, 2, W - 3)}, Colour::flat(plus(F, -21)));
    face.add("row H - 2", {Box::row(H - 2, 2, W - 3)}, Colour::flat(plus(F, 8)));
    // The ramp runs on to row H - 1, where the outline covers it.
    face.add("middle ramp", {{2, 2, W - 3, H - 3}}, Colour::down(1, H - 2, plus(base, -15), base));
    // Each side ramp is the other side's raised ramp turned over: left runs base - 32 to base - 5,
    // right base - 21 to base + 21.
    face.add("left ramp", {Box::column(1, 2, H - 3)}, Colour::down(2, H - 5, plus(base, -32), plus(base, -5)));
    face.add("right ramp", {Box::column(W - 2, 2, H - 3)}, Colour::down(2, H - 5, plus(base, -21), plus(base, 21)));
    return face;
}

} // namespace

// m_colours keeps the system colours drawn from the classic table for as long as the test object
// lives.
class tst_stylesoftgradient : public QObject {
    Q_OBJECT
    const Gdi::ScopedSystemColors m_colours{Gdi::SystemColorSource::ClassicTable};

private Q_SLOTS:
    // Runs after each test function, so a Highlight colour set by one does not reach the next.
    void cleanup() { Gdi::resetClassicTable(); }

    // Four sizes, plain and custom colours, and seven state rows each: 56 rows in all.
    void wholeFace_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<ButtonState>("state");
        QTest::addColumn<bool>("focus");
        QTest::addColumn<bool>("custom");
        QTest::addColumn<bool>("ring");
        for (const QSize size : {QSize(20, 20), QSize(73, 29), QSize(81, 25), QSize(75, 23)}) {
            for (const bool custom : {false, true}) {
                const QString at = QStringLiteral("%1x%2%3 ").arg(size.width()).arg(size.height())
                                       .arg(custom ? " custom" : "");
                auto row = [&](const char *what, ButtonState state, bool focus, bool ring) {
                    QTest::newRow(qPrintable(at + what)) << size << state << focus << custom << ring;
                };
                row("normal", StateNormal, false, false);
                // Only normal with focus and hot expect the ring; hot expects it without focus,
                // and pressed or disabled never show it even when focused.
                row("normal, focused: ring", StateNormal, true, true);
                row("hot: ring", StateHot, false, true);
                row("pressed", StatePressed, false, false);
                row("pressed, focused: no ring", StatePressed, true, false);
                row("disabled", StateDisabled, false, false);
                row("disabled, focused: no ring", StateDisabled, true, false);
            }
        }
    }
    void wholeFace()
    {
        QFETCH(QSize, size);
        QFETCH(ButtonState, state);
        QFETCH(bool, focus);
        QFETCH(bool, custom);
        QFETCH(bool, ring);
        Gdi::setClassicColor(Gdi::SystemColor::Highlight, SystemHighlight);
        // Used only when custom is true: back becomes F and highlight becomes K.
        const ColorRef back = rgb(120, 160, 90), highlight = rgb(250, 120, 20);
        // ShowFocus off: the ring follows the focus whatever it says.
        StyledButton b(7, size, {custom, back, highlight, false});
        // Read before the state change, because the pressed face expects the background of the
        // paint before it.
        const ColorRef previousBack = b.button->surfaceBackColor();
        QVERIFY(b.bringTo(state, focus));
        const ColorRef F = custom ? back : ClassicFace;
        const FaceRegions face = state == StatePressed
                                     ? pressedFace(size, F, previousBack)
                                     : raisedFace(size, state, ring, F, custom ? highlight : SystemHighlight);
        // differenceFrom returns an empty string when the surface matches, otherwise the text the
        // failure reports.
        const QString difference = b.differenceFrom(face, QStringLiteral("style7 ") + QTest::currentDataTag());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // The figures of the look's description for the classic face and highlight.
    void figures()
    {
        Gdi::setClassicColor(Gdi::SystemColor::Highlight, SystemHighlight);
        StyledButton normal(7, QSize(73, 29));
        const QImage &n = normal.button->surface();
        // Normal background is F + 8, the first rule of the table on the classic face.
        QCOMPARE(normal.button->surfaceBackColor(), rgb(220, 216, 208));
        QCOMPARE(Gdi::fromQRgb(n.pixel(30, 3)), FaceMap::rampLine(rgb(235, 231, 223), rgb(205, 201, 193), 26, 2));
        QCOMPARE(Gdi::fromQRgb(n.pixel(30, 0)), rgb(124, 120, 112));
        QCOMPARE(Gdi::fromQRgb(n.pixel(1, 0)), rgb(191, 187, 179));
        QCOMPARE(Gdi::fromQRgb(n.pixel(30, 1)), rgb(233, 229, 221));
        QCOMPARE(Gdi::fromQRgb(n.pixel(30, 27)), rgb(175, 171, 163));

        StyledButton hot(7, QSize(73, 29));
        QVERIFY(hot.bringTo(StateHot, false));
        const QImage &h = hot.button->surface();
        QCOMPARE(hot.button->surfaceBackColor(), rgb(236, 232, 224));
        QCOMPARE(Gdi::fromQRgb(h.pixel(30, 1)), rgb(70, 127, 218));
        QCOMPARE(Gdi::fromQRgb(h.pixel(30, 2)), rgb(70, 127, 218));
        QCOMPARE(Gdi::fromQRgb(h.pixel(30, 26)), rgb(44, 101, 192));
        QCOMPARE(Gdi::fromQRgb(h.pixel(30, 27)), rgb(28, 85, 176));
        QCOMPARE(Gdi::fromQRgb(h.pixel(30, 3)), FaceMap::rampLine(rgb(252, 248, 240), rgb(220, 216, 208), 26, 2));
    }

    // The pressed face leaves the background colour of the previous paint in place.
    void pressedKeepsTheBackground()
    {
        // Going through hot first gives the earlier paint a background other than normal's, so the
        // check below tells the two apart.
        StyledButton b(7, QSize(81, 25));
        QVERIFY(b.bringTo(StateHot, false));
        QVERIFY(b.bringTo(StatePressed, false));
        QCOMPARE(b.button->surfaceBackColor(), rgb(236, 232, 224));
        // rgb(236, 232, 224) is the hot background F + 24, still there in the pressed surface's
        // corner pixel.
        QCOMPARE(Gdi::fromQRgb(b.button->surface().pixel(0, 0)), rgb(236, 232, 224));
    }
};

QTEST_MAIN(tst_stylesoftgradient)
#include "tst_stylesoftgradient.moc"
