// Style 5, the fixed palette and the custom-coloured face, checked pixel by pixel against their
// finished faces, stated region by region from the look's description, and over two backgrounds
// through the window.

#include "faceregions.h"
#include "styledbutton.h"
#include "controls/button/buttonstate.h"
#include "controls/button/buttontheme.h"
#include "platform/gdi/colorchannels.h"
#include "platform/gdi/systemcolors.h"

#include <QTest>

#include <optional>

using Gdi::AddToChannels;
using Gdi::ColorRef;
using Gdi::rgb;

using Box = FaceRegions::Box;
using Colour = FaceRegions::Colour;

namespace {

// The system face colour of the classic table: every fixed-palette face starts from it, and
// onlyTheCornersKeepTheSystemFace expects it at the four outermost corner pixels and nowhere else.
constexpr ColorRef ClassicFace = rgb(212, 208, 200);
// The classic table's highlight, which customColours_data expects as the ring colour of a focused
// custom face with ShowFocus on.
constexpr ColorRef ClassicHighlight = rgb(10, 36, 106);
// The highlight passed in the custom colours, from which the hot custom ring is derived: ring row
// H - 2 is this colour itself and ring row 1 is plus(CustomHighlight, 85), which customFigures
// reads as rgb(134, 191, 255), the blue channel held at 255 instead of 282.
constexpr ColorRef CustomHighlight = rgb(49, 106, 197);

// Kept in the data table as an int and cast back in fixedPalette, so this enum needs no meta-type
// registration for QTest.
enum class Ring { None, Blue, Orange };

// Shifts each channel by n, held within 0..255 as customFigures shows: with back colour rgb(60,
// 60, 60) the outline, plus(BC, -128), reads as black.
ColorRef plus(ColorRef colour, int n) { return AddToChannels(colour, n); }

// A ring inside the outline: rows 1, 2, H - 3 and H - 2, and a ramp down the two columns on either
// side from the colour of row 2 to that of row H - 3.
struct RingColours {
    // The four flat rows, top to bottom; the side ramp runs from row2 to rowBottom3, so those two
    // fields also fix the ends of the sides.
    ColorRef row1, row2, rowBottom3, rowBottom2;
};

// The blue ring goes with focus or the default button and the orange one with the hot state, as
// fixedPalette_data pairs them.
const RingColours BlueRing{rgb(206, 231, 255), rgb(188, 212, 246), rgb(137, 173, 228), rgb(105, 130, 238)};
const RingColours OrangeRing{rgb(255, 240, 207), rgb(253, 216, 137), rgb(248, 179, 48), rgb(229, 151, 16)};

void addRing(FaceRegions &face, const RingColours &ring)
{
    const int W = face.W, H = face.H;
    // Rows 1 and H - 2 reach one column nearer the sides than rows 2 and H - 3, which rounds the
    // ring's corners.
    face.add("ring row 1", {Box::row(1, 2, W - 3)}, Colour::flat(ring.row1));
    face.add("ring row 2", {Box::row(2, 3, W - 4)}, Colour::flat(ring.row2));
    face.add("ring row H - 3", {Box::row(H - 3, 3, W - 4)}, Colour::flat(ring.rowBottom3));
    face.add("ring row H - 2", {Box::row(H - 2, 2, W - 3)}, Colour::flat(ring.rowBottom2));
    // The side ramp starts at row 2 and is given H - 5, the distance to row H - 3, so its end
    // colours match the flat rows 2 and H - 3.
    face.add("ring sides", {{1, 2, 2, H - 3}, {W - 3, 2, W - 2, H - 3}},
             Colour::down(2, H - 5, ring.row2, ring.rowBottom3));
}

// The fixed palette's outline with its corner pixels; `softened` adds the eight light pixels
// inside the corners, which a ring covers.
void addPaletteOutline(FaceRegions &face, bool softened)
{
    const int W = face.W, H = face.H;
    // The outline stops two pixels short of every corner; the corner dots and inner corners fill
    // the rounding, and the outermost corner pixel such as (0, 0) gets no region and keeps the
    // face's starting colour.
    face.add("outline", {Box::row(0, 2, W - 3), Box::row(H - 1, 2, W - 3), Box::column(0, 2, H - 3), Box::column(W - 1, 2, H - 3)},
             Colour::flat(rgb(0, 60, 116)));
    face.add("inner corners", {Box::pixel(1, 1), Box::pixel(1, H - 2), Box::pixel(W - 2, 1), Box::pixel(W - 2, H - 2)},
             Colour::flat(rgb(72, 110, 144)));
    face.add("corner dots",
             {Box::pixel(0, 1), Box::pixel(1, 0), Box::pixel(1, H - 1), Box::pixel(0, H - 2), Box::pixel(W - 1, H - 2),
              Box::pixel(W - 2, H - 1), Box::pixel(W - 2, 0), Box::pixel(W - 1, 1)},
             Colour::flat(rgb(106, 139, 162)));
    // These eight pixels are covered by addRing's rows 1 and H - 2 and its side columns, for
    // example (1, 2) by the left side column and (2, 1) by ring row 1, which is why
    // fixedNormalFace passes !ring.
    if (softened)
        face.add("softening",
                 {Box::pixel(1, 2), Box::pixel(2, 1), Box::pixel(2, H - 2), Box::pixel(1, H - 3), Box::pixel(W - 2, H - 3),
                  Box::pixel(W - 3, H - 2), Box::pixel(W - 3, 1), Box::pixel(W - 2, 2)},
                 Colour::flat(rgb(191, 199, 202)));
}

// The fixed palette at rest or hot, with the ring it shows, if any.
FaceRegions fixedNormalFace(QSize size, const RingColours *ring)
{
    // A null ring is the plain rest face; a ring is given for the focused or default rows (blue)
    // and the hot rows (orange).
    FaceRegions face(size, ClassicFace);
    const int W = face.W, H = face.H;
    addPaletteOutline(face, !ring);
    // The three ramps keep their colours with or without a ring; only the area they cover changes,
    // because the ring takes rows 1, 2, H - 3 and H - 2 and columns 1, 2, W - 3 and W - 2.
    const Colour top = Colour::down(1, 4, rgb(252, 252, 251), rgb(240, 240, 240));
    const Colour middle = Colour::down(4, H - 8, rgb(250, 250, 249), rgb(240, 240, 234));
    const Colour bottom = Colour::down(H - 4, 3, rgb(235, 235, 230), rgb(214, 208, 197));
    // With a ring the ramps start at column 3 and row 3, inside it.
    if (ring) {
        addRing(face, *ring);
        face.add("top ramp", {Box::row(3, 3, W - 4)}, top);
        face.add("middle ramp", {{3, 4, W - 4, H - 5}}, middle);
        face.add("bottom ramp", {Box::row(H - 4, 3, W - 4)}, bottom);
        return face;
    }
    // Without a ring the rows next to the outline start further in, row 1 at column 3, row 2 at 2
    // and row 3 at 1, and the same holds toward the bottom, while columns W - 3 and W - 2 get
    // their own darker ramps.
    face.add("top ramp", {Box::row(1, 3, W - 4), Box::row(2, 2, W - 3), Box::row(3, 1, W - 4)}, top);
    face.add("middle ramp", {{1, 4, W - 4, H - 5}}, middle);
    face.add("bottom ramp", {Box::row(H - 4, 1, W - 4), Box::row(H - 3, 2, W - 4), Box::row(H - 2, 3, W - 4)}, bottom);
    face.add("column W - 3 ramp", {Box::column(W - 3, 3, H - 3)}, Colour::down(3, H - 5, rgb(251, 251, 250), rgb(228, 226, 218)));
    face.add("column W - 2 ramp", {Box::column(W - 2, 3, H - 4)}, Colour::down(3, H - 5, rgb(245, 244, 242), rgb(219, 215, 205)));
    return face;
}

// The ramps of a pressed face, first and last colour of each.
struct PressedRamps {
    // Each pair is the first and last colour of one ramp, in the order top, middle, bottom, column
    // 1, column 2; fixedPressedFace fills it with fixed colours and customPressedFace with offsets
    // of the back colour.
    ColorRef topFrom, topTo, middleFrom, middleTo, bottomFrom, bottomTo, column1From, column1To, column2From, column2To;
};

// On a pressed face columns 1 and 2 carry their own ramps and the middle ramp runs from column 3
// to W - 2, whereas the unpressed face gives separate ramps to columns W - 3 and W - 2.
void addPressedRamps(FaceRegions &face, const PressedRamps &r)
{
    const int W = face.W, H = face.H;
    face.add("top ramp", {Box::row(1, 3, W - 4), Box::row(2, 2, W - 3), Box::row(3, 2, W - 2)},
             Colour::down(1, 4, r.topFrom, r.topTo));
    face.add("middle ramp", {{3, 4, W - 2, H - 5}}, Colour::down(4, H - 8, r.middleFrom, r.middleTo));
    face.add("bottom ramp", {Box::row(H - 4, 3, W - 2), Box::row(H - 3, 3, W - 3), Box::row(H - 2, 3, W - 4)},
             Colour::down(H - 4, 3, r.bottomFrom, r.bottomTo));
    face.add("column 1 ramp", {Box::column(1, 3, H - 4)}, Colour::down(3, H - 5, r.column1From, r.column1To));
    face.add("column 2 ramp", {Box::column(2, 4, H - 3)}, Colour::down(4, H - 7, r.column2From, r.column2To));
}

FaceRegions fixedPressedFace(QSize size)
{
    FaceRegions face(size, ClassicFace);
    // A pressed face shows no ring, so the softened outline is always used; focus and the default
    // flag leave this face unchanged.
    addPaletteOutline(face, true);
    addPressedRamps(face, {rgb(209, 204, 193), rgb(228, 227, 220), rgb(228, 227, 220), rgb(227, 226, 219),
                           rgb(227, 226, 219), rgb(242, 241, 238), rgb(218, 216, 206), rgb(227, 226, 219),
                           rgb(218, 216, 206), rgb(227, 226, 219)});
    return face;
}

// A disabled face: the back colour inside a full one-pixel frame, softened by twelve pixels at the
// corners.
FaceRegions disabledFace(QSize size, ColorRef back, ColorRef frame, ColorRef corners)
{
    // Serves both the fixed palette, with back rgb(245, 244, 234), and the custom face, whose
    // frame and corners are offsets of its back colour; unlike the palette outline, this frame
    // includes the four outermost corner pixels.
    FaceRegions face(size, back);
    const int W = face.W, H = face.H;
    face.add("frame",
             {Box::row(0, 2, W - 3), Box::row(H - 1, 2, W - 3), Box::column(0, 2, H - 3), Box::column(W - 1, 2, H - 3),
              Box::pixel(0, 0), Box::pixel(W - 1, 0), Box::pixel(0, H - 1), Box::pixel(W - 1, H - 1)},
             Colour::flat(frame));
    face.add("corners",
             {Box::pixel(0, 1), Box::pixel(1, 1), Box::pixel(1, 0), Box::pixel(0, H - 2), Box::pixel(1, H - 2),
              Box::pixel(1, H - 1), Box::pixel(W - 1, 1), Box::pixel(W - 2, 1), Box::pixel(W - 2, 0),
              Box::pixel(W - 1, H - 2), Box::pixel(W - 2, H - 2), Box::pixel(W - 2, H - 1)},
             Colour::flat(corners));
    return face;
}

// The custom face at rest or hot for back colour BC, with the ring it shows in ring colour K, if any.
FaceRegions customNormalFace(QSize size, ColorRef BC, std::optional<ColorRef> K)
{
    FaceRegions face(size, BC);
    const int W = face.W, H = face.H;
    // Every colour below is an offset of BC: for rgb(236, 233, 216) the outline is rgb(108, 105,
    // 88), and the outline's softer corner pixels, such as (1, 0) in customFigures, get plus(BC,
    // -21) = rgb(215, 212, 195).
    face.addSoftOutline(plus(BC, -128), plus(BC, -21));
    const Colour middle = Colour::down(1, H - 3, BC, plus(BC, -15));
    // The ring is lightened from K by 85, 69 and 16 for rows 1, 2 and H - 3, with K itself on row
    // H - 2; only row H - 4 keeps a flat colour below the middle ramp.
    if (K) {
        addRing(face, {plus(*K, 85), plus(*K, 69), plus(*K, 16), *K});
        face.add("middle ramp", {{3, 3, W - 4, H - 5}}, middle);
        face.add("row H - 4", {Box::row(H - 4, 3, W - 4)}, Colour::flat(plus(BC, -16)));
        return face;
    }
    // Without a ring, column 1 runs lighter than column W - 2 (BC + 21 down to BC - 21, against BC
    // - 5 down to BC - 32), and rows 1, 2 and H - 4 to H - 2 step from BC + 5 down to BC - 37.
    face.add("middle ramp", {{2, 3, W - 3, H - 5}}, middle);
    face.add("left ramp", {Box::column(1, 3, H - 3)}, Colour::down(2, H - 5, plus(BC, 21), plus(BC, -21)));
    face.add("right ramp", {Box::column(W - 2, 3, H - 3)}, Colour::down(2, H - 5, plus(BC, -5), plus(BC, -32)));
    face.add("row 1", {Box::row(1, 2, W - 3)}, Colour::flat(plus(BC, 5)));
    face.add("row 2", {Box::row(2, 1, W - 2)}, Colour::flat(plus(BC, 2)));
    face.add("row H - 4", {Box::row(H - 4, 2, W - 3)}, Colour::flat(plus(BC, -16)));
    face.add("row H - 3", {Box::row(H - 3, 2, W - 3)}, Colour::flat(plus(BC, -24)));
    face.add("row H - 2", {Box::row(H - 2, 2, W - 3)}, Colour::flat(plus(BC, -37)));
    return face;
}

// The pressed custom face for back colour BC; outside it the background of the previous paint
// stays.
FaceRegions customPressedFace(QSize size, ColorRef BC, ColorRef previousBack)
{
    // Starting from previousBack matters because this outline begins one pixel in from each
    // corner, so the four outermost pixels keep the previous paint's back colour rather than BC.
    FaceRegions face(size, previousBack);
    const int W = face.W, H = face.H;
    face.add("outline", {Box::row(0, 1, W - 2), Box::row(H - 1, 1, W - 2), Box::column(0, 1, H - 2), Box::column(W - 1, 1, H - 2)},
             Colour::flat(plus(BC, -128)));
    face.add("inner corners", {Box::pixel(1, 1), Box::pixel(1, H - 2), Box::pixel(W - 2, 1), Box::pixel(W - 2, H - 2)},
             Colour::flat(plus(BC, -96)));
    // Each entry pairs one pixel inside a corner with its own offset from BC, e.g. (1, 2) gets
    // plus(BC, -48); the lower right pair is lightened by 18 and 8 while the others are darkened.
    const std::pair<QPoint, int> softening[] = {{{1, 2}, -48}, {{2, 1}, -48}, {{2, H - 2}, -5}, {{1, H - 3}, -16},
                                                {{W - 2, H - 3}, 18}, {{W - 3, H - 2}, 8}, {{W - 3, 1}, -48}, {{W - 2, 2}, -37}};
    for (const auto &[at, n] : softening)
        face.add("softening", {Box::pixel(at.x(), at.y())}, Colour::flat(plus(BC, n)));
    // The offsets follow PressedRamps' field order: the top ramp runs from BC - 37 to BC - 21 and
    // column 1 from BC - 32 to BC - 22. No highlight colour enters, which
    // customPressedIgnoresTheHighlight relies on.
    addPressedRamps(face, {plus(BC, -37), plus(BC, -21), plus(BC, -21), plus(BC, -5), plus(BC, -5), plus(BC, 5),
                           plus(BC, -32), plus(BC, -22), plus(BC, -24), plus(BC, -15)});
    return face;
}

const QList<QSize> Sizes = {QSize(20, 20), QSize(73, 29), QSize(81, 25), QSize(75, 23)};

// The trailing space separates the size from the case text, giving tags such as "73x29 normal".
QString sizeTag(QSize size) { return QStringLiteral("%1x%2 ").arg(size.width()).arg(size.height()); }

} // namespace

class tst_stylepalette : public QObject {
    Q_OBJECT
    const Gdi::ScopedSystemColors m_colours{Gdi::SystemColorSource::ClassicTable};

private Q_SLOTS:
    // Runs after every test function, so the red Highlight that fixedPalette sets and the
    // NoButtonTheme from fallbackOfTheThemeStyle do not carry into later functions.
    void cleanup()
    {
        Gdi::resetClassicTable();
        setButtonTheme(nullptr);
    }

    void fixedPalette_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<ButtonState>("state");
        QTest::addColumn<bool>("focus");
        QTest::addColumn<bool>("isDefault");
        QTest::addColumn<int>("ring");
        // Every size gets the same seven rows. The pressed row sets both focus and default to show
        // that neither brings a ring to the pressed face.
        for (const QSize size : Sizes) {
            auto row = [&](const char *what, ButtonState state, bool focus, bool isDefault, Ring ring) {
                QTest::newRow(qPrintable(sizeTag(size) + what)) << size << state << focus << isDefault << int(ring);
            };
            row("normal", StateNormal, false, false, Ring::None);
            row("normal, focused: blue ring", StateNormal, true, false, Ring::Blue);
            row("normal, default button: blue ring", StateNormal, false, true, Ring::Blue);
            row("hot: orange ring", StateHot, false, false, Ring::Orange);
            // Hot with focus expects the orange ring alone: the hot ring takes the place of the
            // blue focus ring.
            row("hot, focused: only the orange ring", StateHot, true, false, Ring::Orange);
            row("pressed, focused: no ring", StatePressed, true, true, Ring::None);
            row("disabled", StateDisabled, false, false, Ring::None);
        }
    }
    void fixedPalette()
    {
        QFETCH(QSize, size);
        QFETCH(ButtonState, state);
        QFETCH(bool, focus);
        QFETCH(bool, isDefault);
        QFETCH(int, ring);
        // Custom colours set but not used: the fixed palette ignores them and the system colours.
        StyledButton b(5, size, {false, rgb(0, 0, 128), rgb(255, 200, 0), true, isDefault});
        // The red classic highlight is set between construction and bringTo; since no expected
        // face mentions it, any face that picked it up fails.
        Gdi::setClassicColor(Gdi::SystemColor::Highlight, rgb(255, 0, 0));
        QVERIFY(b.bringTo(state, focus));
        // Pressed and disabled rows carry Ring::None and never reach fixedNormalFace's ring; on
        // plain normal rows nullptr selects the ringless face with the softened outline.
        const RingColours *colours = Ring(ring) == Ring::Blue ? &BlueRing : Ring(ring) == Ring::Orange ? &OrangeRing : nullptr;
        const FaceRegions face = state == StatePressed    ? fixedPressedFace(size)
                                 : state == StateDisabled ? disabledFace(size, rgb(245, 244, 234), rgb(201, 199, 186), rgb(216, 213, 199))
                                                          : fixedNormalFace(size, colours);
        // An empty string means the surface matched the regions; otherwise its text becomes the
        // failure message.
        const QString difference = b.differenceFrom(face, QStringLiteral("style5 ") + QTest::currentDataTag());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // A button read from stored properties takes style 5 when style 6 finds no visual theme.
    void fallbackOfTheThemeStyle()
    {
        // With NoButtonTheme installed, style 6 has no visual theme, so the button must report
        // style 5.
        setButtonTheme(std::make_shared<NoButtonTheme>());
        StyledButton b(6, QSize(73, 29));
        QCOMPARE(b.button->Style(), 5);
        b.button->Refresh();
        // After Refresh alone, with no state change, the surface must equal the ringless fixed
        // rest face.
        const QString difference = fixedNormalFace(QSize(73, 29), nullptr).map().differenceFrom(b.button->surface());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Everything inside the region is palette colour; only the four outermost corner pixels keep
    // the system face, and they lie outside the region.
    void onlyTheCornersKeepTheSystemFace()
    {
        StyledButton b(5, QSize(73, 29));
        const QImage &image = b.button->surface();
        // Each pixel is checked both ways: corner pixels must equal ClassicFace and every other
        // pixel must differ from it, so a single pixel left unpainted inside the face fails.
        for (int y = 0; y < 29; ++y) {
            for (int x = 0; x < 73; ++x) {
                const bool corner = (x == 0 || x == 72) && (y == 0 || y == 28);
                QCOMPARE(Gdi::fromQRgb(image.pixel(x, y)) == ClassicFace, corner);
                if (corner)
                    QVERIFY(!b.button->mask().contains(QPoint(x, y)));
            }
        }
        // Spot checks that the outline and inner-corner colours of addPaletteOutline land where
        // expected on 73 by 29.
        QCOMPARE(Gdi::fromQRgb(image.pixel(20, 0)), rgb(0, 60, 116));
        QCOMPARE(Gdi::fromQRgb(image.pixel(1, 1)), rgb(72, 110, 144));
    }

    void customColours_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<ButtonState>("state");
        QTest::addColumn<bool>("focus");
        QTest::addColumn<bool>("showFocus");
        QTest::addColumn<ColorRef>("back");
        QTest::addColumn<bool>("ring");
        QTest::addColumn<ColorRef>("ringColour");
        // Shared back colour for all rows; only the last row swaps in dark grey to check that
        // offsets clamp at 0.
        const ColorRef back = rgb(236, 233, 216);
        for (const QSize size : Sizes) {
            auto row = [&](const char *what, ButtonState state, bool focus, bool showFocus, ColorRef bc, bool ring,
                           ColorRef ringColour) {
                QTest::newRow(qPrintable(sizeTag(size) + what))
                    << size << state << focus << showFocus << bc << ring << ringColour;
            };
            // ringColour is 0 on rows without a ring; customColours reads it only when ring is
            // true.
            row("normal", StateNormal, false, true, back, false, 0);
            row("normal, focused without ShowFocus: no ring", StateNormal, true, false, back, false, 0);
            // Focus shows a ring only when ShowFocus is on, and then in the classic table's
            // highlight; the hot row shows the custom highlight even with ShowFocus off.
            row("normal, focused with ShowFocus: system highlight ring", StateNormal, true, true, back, true, ClassicHighlight);
            row("hot: ring in the highlight colour", StateHot, false, false, back, true, CustomHighlight);
            row("pressed", StatePressed, true, true, back, false, 0);
            row("disabled, focused", StateDisabled, true, true, back, false, 0);
            row("dark back colour clamps", StateNormal, false, false, rgb(60, 60, 60), false, 0);
        }
    }
    void customColours()
    {
        QFETCH(QSize, size);
        QFETCH(ButtonState, state);
        QFETCH(bool, focus);
        QFETCH(bool, showFocus);
        QFETCH(ColorRef, back);
        QFETCH(bool, ring);
        QFETCH(ColorRef, ringColour);
        StyledButton b(5, size, {true, back, CustomHighlight, showFocus, true});
        // Read before bringTo: customPressedFace needs the back colour of the paint before the
        // press for the corner pixels the pressed outline leaves.
        const ColorRef previousBack = b.button->surfaceBackColor();
        QVERIFY(b.bringTo(state, focus));
        const FaceRegions face = state == StatePressed    ? customPressedFace(size, back, previousBack)
                                 : state == StateDisabled ? disabledFace(size, back, plus(back, -64), plus(back, -53))
                                                          : customNormalFace(size, back, ring ? std::optional(ringColour) : std::nullopt);
        const QString difference = b.differenceFrom(face, QStringLiteral("style5 custom ") + QTest::currentDataTag());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // The figures the look's description gives for a hot ring and for a dark back colour.
    void customFigures()
    {
        StyledButton hot(5, QSize(73, 29), {true, rgb(236, 233, 216), CustomHighlight});
        QVERIFY(hot.bringTo(StateHot, false));
        const QImage &image = hot.button->surface();
        // At column 30 on 73 by 29, rows 1, 2, 26 and 27 are ring rows 1, 2, H - 3 and H - 2: K +
        // 85 and K + 69 clamp blue to 255, K + 16 is rgb(65, 122, 213), and the last row is K.
        QCOMPARE(Gdi::fromQRgb(image.pixel(30, 1)), rgb(134, 191, 255));
        QCOMPARE(Gdi::fromQRgb(image.pixel(30, 2)), rgb(118, 175, 255));
        QCOMPARE(Gdi::fromQRgb(image.pixel(30, 26)), rgb(65, 122, 213));
        QCOMPARE(Gdi::fromQRgb(image.pixel(30, 27)), rgb(49, 106, 197));

        StyledButton dark(5, QSize(73, 29), {true, rgb(60, 60, 60), CustomHighlight});
        // Painted at rest without bringTo: the outline at (30, 0) is 60 - 128, clamped to 0, and
        // the softer corner pixel (1, 0) is 60 - 21 = 39.
        QCOMPARE(Gdi::fromQRgb(dark.button->surface().pixel(30, 0)), rgb(0, 0, 0));
        QCOMPARE(Gdi::fromQRgb(dark.button->surface().pixel(1, 0)), rgb(39, 39, 39));
    }

    // A pressed custom face derives from the back colour alone.
    void customPressedIgnoresTheHighlight()
    {
        // The two buttons differ only in the highlight; whole surfaces are compared, so any pixel
        // the highlight reached would fail.
        StyledButton one(5, QSize(81, 25), {true, rgb(236, 233, 216), CustomHighlight});
        StyledButton two(5, QSize(81, 25), {true, rgb(236, 233, 216), rgb(255, 0, 0)});
        QVERIFY(one.bringTo(StatePressed, false));
        QVERIFY(two.bringTo(StatePressed, false));
        QCOMPARE(one.button->surface(), two.button->surface());
    }
};

QTEST_MAIN(tst_stylepalette)
#include "tst_stylepalette.moc"
