// Style 7, checked pixel by pixel against colour maps built from the look's painting steps, and
// over two backgrounds through the window.

#include "styledbutton.h"
#include "platform/gdi/colorchannels.h"
#include "platform/gdi/systemcolors.h"

#include <QTest>

using Gdi::AddToChannels;
using Gdi::ColorRef;
using Gdi::rgb;

namespace {

constexpr ColorRef ClassicFace = rgb(212, 208, 200);

// The face for face colour F, ring colour K; a pressed face keeps `previousBack` around it.
FaceMap softGradient(int W, int H, int state, bool focus, ColorRef F, ColorRef K, ColorRef previousBack)
{
    auto plus = [](ColorRef c, int n) { return AddToChannels(c, n); };
    if (state == 3) {
        const ColorRef base = plus(F, -9);
        FaceMap m(W, H, previousBack);
        m.ramp(1, H - 1, 1, W - 3, plus(base, -15), base);
        m.ramp(2, H - 3, W - 2, W - 2, plus(base, -21), plus(base, 21));
        m.ramp(2, H - 3, 1, 1, plus(base, -32), plus(base, -5));
        m.softOutline(plus(base, -96), plus(F, -21));
        m.row(H - 2, 2, W - 3, plus(F, 8));
        m.row(1, 2, W - 3, plus(F, -21));
        return m;
    }
    const int offset[] = {0, 8, 24, 0, 18};
    const ColorRef base = plus(F, offset[state]);
    const int d = state == 2 ? 16 : 15;
    FaceMap m(W, H, base);
    m.ramp(1, H - 2, 1, W - 3, plus(base, d), plus(base, -d));
    m.ramp(2, H - 3, 1, 1, plus(base, 21), plus(base, -21));
    m.ramp(2, H - 3, W - 2, W - 2, plus(base, -5), plus(base, -32));
    m.softOutline(plus(base, -96), state == 4 ? plus(F, 5) : plus(F, -21));
    if (state != 2) {
        m.row(1, 2, W - 3, plus(F, 21));
        m.row(H - 2, 2, W - 3, plus(F, -37));
    }
    if (state == 2 || (state == 1 && focus)) {
        m.row(1, 2, W - 3, plus(K, 21));
        m.row(2, 1, W - 2, plus(K, 21));
        m.row(H - 3, 1, W - 2, plus(K, -5));
        m.row(H - 2, 2, W - 3, plus(K, -21));
    }
    return m;
}

} // namespace

class tst_stylesoftgradient : public QObject {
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
        for (const QSize size : {QSize(20, 20), QSize(73, 29), QSize(81, 25), QSize(75, 23)}) {
            for (const bool custom : {false, true}) {
                const QString at = QStringLiteral("%1x%2%3 ").arg(size.width()).arg(size.height())
                                       .arg(custom ? " custom" : "");
                auto row = [&](const char *what, int state, bool focus) {
                    QTest::newRow(qPrintable(at + what)) << size << state << focus << custom;
                };
                row("normal", 1, false);
                row("normal, focused: ring", 1, true);
                row("hot: ring", 2, false);
                row("pressed", 3, false);
                row("pressed, focused: no ring", 3, true);
                row("disabled", 4, false);
                row("disabled, focused: no ring", 4, true);
            }
        }
    }
    void wholeFace()
    {
        QFETCH(QSize, size);
        QFETCH(int, state);
        QFETCH(bool, focus);
        QFETCH(bool, custom);
        Gdi::setClassicColor(Gdi::SystemColor::Highlight, rgb(49, 106, 197));
        const ColorRef back = rgb(120, 160, 90), highlight = rgb(250, 120, 20);
        // ShowFocus off: the ring follows the focus whatever it says.
        StyledButton b(7, size, {custom, back, highlight, false});
        const ColorRef previousBack = b.button->surfaceBackColor();
        QVERIFY(b.bringTo(state, focus));
        const FaceMap map = softGradient(size.width(), size.height(), state, focus, custom ? back : ClassicFace,
                                         custom ? highlight : rgb(49, 106, 197), previousBack);
        const QString difference = b.differenceFrom(map, QStringLiteral("style7 ") + QTest::currentDataTag());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // The figures of the look's description for the classic face and highlight.
    void figures()
    {
        Gdi::setClassicColor(Gdi::SystemColor::Highlight, rgb(49, 106, 197));
        StyledButton normal(7, QSize(73, 29));
        const QImage &n = normal.button->surface();
        QCOMPARE(normal.button->surfaceBackColor(), rgb(220, 216, 208));
        QCOMPARE(Gdi::fromQRgb(n.pixel(30, 3)), FaceMap::rampLine(rgb(235, 231, 223), rgb(205, 201, 193), 26, 2));
        QCOMPARE(Gdi::fromQRgb(n.pixel(30, 0)), rgb(124, 120, 112));
        QCOMPARE(Gdi::fromQRgb(n.pixel(1, 0)), rgb(191, 187, 179));
        QCOMPARE(Gdi::fromQRgb(n.pixel(30, 1)), rgb(233, 229, 221));
        QCOMPARE(Gdi::fromQRgb(n.pixel(30, 27)), rgb(175, 171, 163));

        StyledButton hot(7, QSize(73, 29));
        QVERIFY(hot.bringTo(2, false));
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
        StyledButton b(7, QSize(81, 25));
        QVERIFY(b.bringTo(2, false));
        QVERIFY(b.bringTo(3, false));
        QCOMPARE(b.button->surfaceBackColor(), rgb(236, 232, 224));
        QCOMPARE(Gdi::fromQRgb(b.button->surface().pixel(0, 0)), rgb(236, 232, 224));
    }
};

QTEST_MAIN(tst_stylesoftgradient)
#include "tst_stylesoftgradient.moc"
