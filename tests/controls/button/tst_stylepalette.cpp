// Style 5, the fixed palette and the custom-coloured face, checked pixel by pixel against colour
// maps built from the look's painting steps, and over two backgrounds through the window.

#include "controls/button/buttontheme.h"
#include "styledbutton.h"
#include "platform/gdi/colorchannels.h"
#include "platform/gdi/systemcolors.h"

#include <QTest>

using Gdi::AddToChannels;
using Gdi::ColorRef;
using Gdi::rgb;

namespace {

constexpr ColorRef ClassicFace = rgb(212, 208, 200);
constexpr ColorRef ClassicHighlight = rgb(10, 36, 106);

enum class Ring { None, Blue, Orange };

struct RingRows {
    ColorRef row1, row2, rowBottom3, rowBottom2;
};

void paletteOutline(FaceMap &m)
{
    const int W = m.W, H = m.H;
    m.row(0, 1, W - 2, rgb(0, 60, 116));
    m.column(0, 1, H - 2, rgb(0, 60, 116));
    m.column(W - 1, 1, H - 2, rgb(0, 60, 116));
    m.row(H - 1, 1, W - 2, rgb(0, 60, 116));
    for (const QPoint p : {QPoint(1, 1), QPoint(1, H - 2), QPoint(W - 2, 1), QPoint(W - 2, H - 2)})
        m.pixel(p.x(), p.y(), rgb(72, 110, 144));
    for (const QPoint p : {QPoint(0, 1), QPoint(1, 0), QPoint(1, H - 1), QPoint(0, H - 2), QPoint(W - 1, H - 2),
                           QPoint(W - 2, H - 1), QPoint(W - 2, 0), QPoint(W - 1, 1)})
        m.pixel(p.x(), p.y(), rgb(106, 139, 162));
    for (const QPoint p : {QPoint(1, 2), QPoint(2, 1), QPoint(2, H - 2), QPoint(1, H - 3), QPoint(W - 2, H - 3),
                           QPoint(W - 3, H - 2), QPoint(W - 3, 1), QPoint(W - 2, 2)})
        m.pixel(p.x(), p.y(), rgb(191, 199, 202));
}

void disabledCorners(FaceMap &m, ColorRef colour)
{
    const int W = m.W, H = m.H;
    for (const QPoint p : {QPoint(0, 1), QPoint(1, 1), QPoint(1, 0), QPoint(0, H - 2), QPoint(1, H - 2),
                           QPoint(1, H - 1), QPoint(W - 1, 1), QPoint(W - 2, 1), QPoint(W - 2, 0),
                           QPoint(W - 1, H - 2), QPoint(W - 2, H - 2), QPoint(W - 2, H - 1)})
        m.pixel(p.x(), p.y(), colour);
}

FaceMap fixedPaletteMap(int W, int H, int state, Ring ring)
{
    FaceMap m(W, H, ClassicFace);
    if (state == 4) {
        m.fill(rgb(245, 244, 234));
        m.row(0, 0, W - 1, rgb(201, 199, 186));
        m.row(H - 1, 0, W - 1, rgb(201, 199, 186));
        m.column(0, 0, H - 1, rgb(201, 199, 186));
        m.column(W - 1, 0, H - 1, rgb(201, 199, 186));
        disabledCorners(m, rgb(216, 213, 199));
        return m;
    }
    if (state == 3) {
        m.ramp(1, 5, 2, W - 2, rgb(209, 204, 193), rgb(228, 227, 220));
        m.ramp(4, H - 4, 2, W - 2, rgb(228, 227, 220), rgb(227, 226, 219));
        m.ramp(H - 4, H - 1, 3, W - 2, rgb(227, 226, 219), rgb(242, 241, 238));
        m.ramp(3, H - 2, 1, 1, rgb(218, 216, 206), rgb(227, 226, 219));
        m.ramp(4, H - 3, 2, 2, rgb(218, 216, 206), rgb(227, 226, 219));
        paletteOutline(m);
        return m;
    }
    m.ramp(1, 5, 1, W - 3, rgb(252, 252, 251), rgb(240, 240, 240));
    m.ramp(4, H - 4, 1, W - 3, rgb(250, 250, 249), rgb(240, 240, 234));
    m.ramp(H - 4, H - 1, 1, W - 3, rgb(235, 235, 230), rgb(214, 208, 197));
    m.ramp(3, H - 2, W - 3, W - 3, rgb(251, 251, 250), rgb(228, 226, 218));
    m.ramp(3, H - 2, W - 2, W - 2, rgb(245, 244, 242), rgb(219, 215, 205));
    paletteOutline(m);
    if (ring == Ring::Blue) {
        m.row(H - 2, 2, W - 3, rgb(105, 130, 238));
        m.row(1, 2, W - 3, rgb(206, 231, 255));
        m.row(2, 2, W - 3, rgb(188, 212, 246));
        m.row(H - 3, 2, W - 3, rgb(137, 173, 228));
        m.ramp(2, H - 3, 1, 2, rgb(188, 212, 246), rgb(137, 173, 228));
        m.ramp(2, H - 3, W - 3, W - 2, rgb(188, 212, 246), rgb(137, 173, 228));
    } else if (ring == Ring::Orange) {
        m.row(1, 2, W - 3, rgb(255, 240, 207));
        m.row(2, 2, W - 3, rgb(253, 216, 137));
        m.row(H - 3, 2, W - 3, rgb(248, 179, 48));
        m.row(H - 2, 2, W - 3, rgb(229, 151, 16));
        m.ramp(2, H - 3, 1, 2, rgb(253, 216, 137), rgb(248, 179, 48));
        m.ramp(2, H - 3, W - 3, W - 2, rgb(253, 216, 137), rgb(248, 179, 48));
    }
    return m;
}

// The custom face; `ring` in colour K. A pressed face leaves the previous back colour around it.
FaceMap customPaletteMap(int W, int H, int state, ColorRef BC, ColorRef previousBack, bool ring, ColorRef K)
{
    auto bc = [BC](int n) { return AddToChannels(BC, n); };
    FaceMap m(W, H, BC);
    if (state == 4) {
        for (int x = 0; x < W; ++x)
            for (int y : {0, H - 1})
                m.pixel(x, y, bc(-64));
        m.column(0, 0, H - 1, bc(-64));
        m.column(W - 1, 0, H - 1, bc(-64));
        disabledCorners(m, bc(-53));
        return m;
    }
    if (state == 3) {
        m.fill(previousBack);
        m.ramp(1, 5, 2, W - 2, bc(-37), bc(-21));
        m.ramp(4, H - 4, 2, W - 2, bc(-21), bc(-5));
        m.ramp(H - 4, H - 1, 3, W - 2, bc(-5), bc(5));
        m.ramp(3, H - 2, 1, 1, bc(-32), bc(-22));
        m.ramp(4, H - 3, 2, 2, bc(-24), bc(-15));
        m.pixel(1, 2, bc(-48));
        m.pixel(2, 1, bc(-48));
        m.pixel(2, H - 2, bc(-5));
        m.pixel(1, H - 3, bc(-16));
        m.pixel(W - 2, H - 3, bc(18));
        m.pixel(W - 3, H - 2, bc(8));
        m.pixel(W - 3, 1, bc(-48));
        m.pixel(W - 2, 2, bc(-37));
        m.row(0, 1, W - 2, bc(-128));
        m.column(0, 1, H - 2, bc(-128));
        m.column(W - 1, 1, H - 2, bc(-128));
        m.row(H - 1, 1, W - 2, bc(-128));
        for (const QPoint p : {QPoint(1, 1), QPoint(1, H - 2), QPoint(W - 2, 1), QPoint(W - 2, H - 2)})
            m.pixel(p.x(), p.y(), bc(-96));
        return m;
    }
    m.ramp(1, H - 2, 1, W - 3, BC, bc(-15));
    m.ramp(2, H - 3, 1, 1, bc(21), bc(-21));
    m.ramp(2, H - 3, W - 2, W - 2, bc(-5), bc(-32));
    m.row(1, 2, W - 3, bc(5));
    m.row(2, 1, W - 2, bc(2));
    m.row(H - 4, 2, W - 3, bc(-16));
    m.row(H - 3, 2, W - 3, bc(-24));
    m.row(H - 2, 2, W - 3, bc(-37));
    m.softOutline(bc(-128), bc(-21));
    if (ring) {
        m.row(1, 2, W - 3, AddToChannels(K, 85));
        m.row(2, 2, W - 3, AddToChannels(K, 69));
        m.row(H - 3, 2, W - 3, AddToChannels(K, 16));
        m.row(H - 2, 2, W - 3, K);
        m.ramp(2, H - 3, 1, 2, AddToChannels(K, 69), AddToChannels(K, 16));
        m.ramp(2, H - 3, W - 3, W - 2, AddToChannels(K, 69), AddToChannels(K, 16));
    }
    return m;
}

const QList<QSize> Sizes = {QSize(20, 20), QSize(73, 29), QSize(81, 25), QSize(75, 23)};

QString sizeTag(QSize size) { return QStringLiteral("%1x%2 ").arg(size.width()).arg(size.height()); }

} // namespace

class tst_stylepalette : public QObject {
    Q_OBJECT
    const Gdi::ScopedSystemColors m_colours{Gdi::SystemColorSource::ClassicTable};

private Q_SLOTS:
    void cleanup()
    {
        Gdi::resetClassicTable();
        setButtonTheme(nullptr);
    }

    void fixedPalette_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("focus");
        QTest::addColumn<bool>("isDefault");
        QTest::addColumn<int>("ring");
        for (const QSize size : Sizes) {
            auto row = [&](const char *what, int state, bool focus, bool isDefault, Ring ring) {
                QTest::newRow(qPrintable(sizeTag(size) + what)) << size << state << focus << isDefault << int(ring);
            };
            row("normal", 1, false, false, Ring::None);
            row("normal, focused: blue ring", 1, true, false, Ring::Blue);
            row("normal, default button: blue ring", 1, false, true, Ring::Blue);
            row("hot: orange ring", 2, false, false, Ring::Orange);
            row("hot, focused: only the orange ring", 2, true, false, Ring::Orange);
            row("pressed, focused: no ring", 3, true, true, Ring::None);
            row("disabled", 4, false, false, Ring::None);
        }
    }
    void fixedPalette()
    {
        QFETCH(QSize, size);
        QFETCH(int, state);
        QFETCH(bool, focus);
        QFETCH(bool, isDefault);
        QFETCH(int, ring);
        // Custom colours set but not used: the fixed palette ignores them and the system colours.
        StyledButton b(5, size, {false, rgb(0, 0, 128), rgb(255, 200, 0), true, isDefault});
        Gdi::setClassicColor(Gdi::SystemColor::Highlight, rgb(255, 0, 0));
        QVERIFY(b.bringTo(state, focus));
        const FaceMap map = fixedPaletteMap(size.width(), size.height(), state, Ring(ring));
        const QString difference = b.differenceFrom(map, QStringLiteral("style5 ") + QTest::currentDataTag());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // A button read from stored properties takes style 5 when style 6 finds no visual theme.
    void fallbackOfTheThemeStyle()
    {
        setButtonTheme(std::make_shared<NoButtonTheme>());
        StyledButton b(6, QSize(73, 29));
        QCOMPARE(b.button->Style(), 5);
        b.button->Refresh();
        const QString difference = fixedPaletteMap(73, 29, 1, Ring::None).differenceFrom(b.button->surface());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Everything inside the region is palette colour; only the four outermost corner pixels keep
    // the system face, and they lie outside the region.
    void onlyTheCornersKeepTheSystemFace()
    {
        StyledButton b(5, QSize(73, 29));
        const QImage &image = b.button->surface();
        for (int y = 0; y < 29; ++y) {
            for (int x = 0; x < 73; ++x) {
                const bool corner = (x == 0 || x == 72) && (y == 0 || y == 28);
                QCOMPARE(Gdi::fromQRgb(image.pixel(x, y)) == ClassicFace, corner);
                if (corner)
                    QVERIFY(!b.button->mask().contains(QPoint(x, y)));
            }
        }
        QCOMPARE(Gdi::fromQRgb(image.pixel(20, 0)), rgb(0, 60, 116));
        QCOMPARE(Gdi::fromQRgb(image.pixel(1, 1)), rgb(72, 110, 144));
    }

    void customColours_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("focus");
        QTest::addColumn<bool>("showFocus");
        QTest::addColumn<ColorRef>("back");
        QTest::addColumn<bool>("ring");
        const ColorRef back = rgb(236, 233, 216);
        for (const QSize size : Sizes) {
            auto row = [&](const char *what, int state, bool focus, bool showFocus, ColorRef bc, bool ring) {
                QTest::newRow(qPrintable(sizeTag(size) + what)) << size << state << focus << showFocus << bc << ring;
            };
            row("normal", 1, false, true, back, false);
            row("normal, focused without ShowFocus: no ring", 1, true, false, back, false);
            row("normal, focused with ShowFocus: highlight ring", 1, true, true, back, true);
            row("hot", 2, false, false, back, true);
            row("pressed", 3, true, true, back, false);
            row("disabled, focused", 4, true, true, back, false);
            row("dark back colour clamps", 1, false, false, rgb(60, 60, 60), false);
        }
    }
    void customColours()
    {
        QFETCH(QSize, size);
        QFETCH(int, state);
        QFETCH(bool, focus);
        QFETCH(bool, showFocus);
        QFETCH(ColorRef, back);
        QFETCH(bool, ring);
        const ColorRef highlight = rgb(49, 106, 197);
        StyledButton b(5, size, {true, back, highlight, showFocus, true});
        const ColorRef previousBack = b.button->surfaceBackColor();
        QVERIFY(b.bringTo(state, focus));
        const FaceMap map = customPaletteMap(size.width(), size.height(), state, back, previousBack, ring,
                                          state == 2 ? highlight : ClassicHighlight);
        const QString difference = b.differenceFrom(map, QStringLiteral("style5 custom ") + QTest::currentDataTag());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // The figures the look's description gives for a hot ring and for a dark back colour.
    void customFigures()
    {
        StyledButton hot(5, QSize(73, 29), {true, rgb(236, 233, 216), rgb(49, 106, 197)});
        QVERIFY(hot.bringTo(2, false));
        const QImage &image = hot.button->surface();
        QCOMPARE(Gdi::fromQRgb(image.pixel(30, 1)), rgb(134, 191, 255));
        QCOMPARE(Gdi::fromQRgb(image.pixel(30, 2)), rgb(118, 175, 255));
        QCOMPARE(Gdi::fromQRgb(image.pixel(30, 26)), rgb(65, 122, 213));
        QCOMPARE(Gdi::fromQRgb(image.pixel(30, 27)), rgb(49, 106, 197));

        StyledButton dark(5, QSize(73, 29), {true, rgb(60, 60, 60), rgb(49, 106, 197)});
        QCOMPARE(Gdi::fromQRgb(dark.button->surface().pixel(30, 0)), rgb(0, 0, 0));
        QCOMPARE(Gdi::fromQRgb(dark.button->surface().pixel(1, 0)), rgb(39, 39, 39));
    }

    // A pressed custom face derives from the back colour alone.
    void customPressedIgnoresTheHighlight()
    {
        StyledButton one(5, QSize(81, 25), {true, rgb(236, 233, 216), rgb(49, 106, 197)});
        StyledButton two(5, QSize(81, 25), {true, rgb(236, 233, 216), rgb(255, 0, 0)});
        QVERIFY(one.bringTo(3, false));
        QVERIFY(two.bringTo(3, false));
        QCOMPARE(one.button->surface(), two.button->surface());
    }
};

QTEST_MAIN(tst_stylepalette)
#include "tst_stylepalette.moc"
