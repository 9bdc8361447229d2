// The painter: faces of styles 0 to 4, 6 and the faceless ones, the icon and the caption, checked
// pixel by pixel on the image the button draws.

#include "controls/button/buttonpainter.h"
#include "controls/button/buttontheme.h"
#include "controls/button/skinbutton.h"
#include "buttonevents.h"
#include "fakebuttonhost.h"
#include "support/blocktextengine.h"
#include "platform/gdi/surfacepng.h"
#include "platform/gdi/systemcolors.h"
#include "platform/gdi/textengine.h"
#include "platform/propertybag.h"

#include <QTest>

using Gdi::ColorRef;
using Gdi::rgb;

using PixelList = QList<std::pair<QPoint, ColorRef>>;
// Registering the pixel list lets it serve as a QTest data column; Setup is registered below for
// the same reason.
Q_DECLARE_METATYPE(PixelList)

namespace {

constexpr ColorRef Face = rgb(212, 208, 200);
constexpr ColorRef Shadow = rgb(128, 128, 128);
constexpr ColorRef Dark = rgb(64, 64, 64);
constexpr ColorRef White = rgb(255, 255, 255);
constexpr ColorRef Black = rgb(0, 0, 0);
constexpr ColorRef Red = rgb(255, 0, 0);
constexpr ColorRef LightGrey = rgb(192, 192, 192);
// Every placed button is W by H unless a test passes its own size.
constexpr int W = 60, H = 40;

// Rows fill the fields in declaration order: style, state, focus, showFocus, isDefault, custom,
// running. The row names show state 1 as normal, 2 hot, 3 pressed and 4 disabled, and rows with
// running false are named as designing.
struct Setup {
    int style = 2;
    int state = 1;
    bool focus = false;
    bool showFocus = false;
    bool isDefault = false;
    bool custom = false;
    bool running = true;
};

} // namespace

Q_DECLARE_METATYPE(Setup)

class tst_buttonpainter : public QObject {
    Q_OBJECT
    const Gdi::ScopedSystemColors m_colours{Gdi::SystemColorSource::ClassicTable};
    const Gdi::ScopedTextEngine m_textEngine{std::make_shared<Gdi::BlockTextEngine>()};

    // Placed owns the window, and through it the button; host and button are plain pointers that
    // stay valid only while window lives.
    struct Placed {
        std::unique_ptr<QWidget> window;
        FakeButtonHost *host;
        skinButton *button;
    };

    static Placed place(const Setup &s, PropertyBag bag = {}, QSize size = QSize(W, H))
    {
        auto window = std::make_unique<QWidget>();
        auto host = std::make_unique<FakeButtonHost>();
        // The raw pointer is taken before ownership moves into the button, so the test can still
        // set and read the host.
        FakeButtonHost *raw = host.get();
        raw->running = s.running;
        raw->isDefault = s.isDefault;
        auto *button = new skinButton(std::move(host), window.get());
        button->setGeometry(QRect(QPoint(0, 0), size));
        // Style always comes from the Setup and overrides any Style in the caller's bag.
        bag.write<qint32>("Style", s.style);
        // A bag without a caption gets an empty one, so face checks see no text.
        if (!bag.contains("Caption"))
            bag.write<QString>("Caption", QString());
        bag.write<bool>("ShowFocus", s.showFocus);
        // The custom colours are always written but used only when USeCustomColors is true; each
        // one differs from the others, so a row can tell which of them was painted.
        bag.write<bool>("USeCustomColors", s.custom);
        bag.write<ColorRef>("BackColor", rgb(0, 0, 128));
        bag.write<ColorRef>("HighlightColor", rgb(255, 200, 0));
        bag.write<ColorRef>("FontColor", rgb(0, 128, 0));
        bag.write<ColorRef>("FontHighlightColor", rgb(128, 0, 128));
        button->ReadProperties(bag);
        window->resize(size);
        window->show();
        // bringTo runs after show, and faces then checks that the requested state actually took.
        ButtonEvents::bringTo(button, s.state, s.focus);
        return {std::move(window), raw, button};
    }

    // Pixels come from the button's own drawing surface, not from a screen grab.
    static ColorRef at(const skinButton *b, int x, int y) { return Gdi::fromQRgb(b->surface().pixel(x, y)); }

    // The check stops at the first wrong pixel and reports its place, the actual colour and the
    // expected colour.
    static void verifyPixels(const skinButton *b, const PixelList &pixels)
    {
        for (const auto &[point, colour] : pixels) {
            const ColorRef got = at(b, point.x(), point.y());
            QVERIFY2(got == colour, qPrintable(QStringLiteral("(%1, %2) is %3, not %4")
                                                   .arg(point.x()).arg(point.y()).arg(ButtonEvents::colorText(got), ButtonEvents::colorText(colour))));
        }
    }

    // A 16 by 16 icon: the left half red, the right half light grey.
    static Picture halfGreyIcon()
    {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Gdi::toQRgb(LightGrey));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x)
                image.setPixel(x, y, Gdi::toQRgb(Red));
        return {Picture::Kind::Bitmap, image};
    }

    // The points of the surface that have the colour.
    static QList<QPoint> pointsOf(const skinButton *b, ColorRef colour)
    {
        // The scan runs row by row, so the first point found is the topmost, leftmost one and the
        // last is the bottommost, rightmost one.
        QList<QPoint> points;
        for (int y = 0; y < b->height(); ++y)
            for (int x = 0; x < b->width(); ++x)
                if (at(b, x, y) == colour)
                    points << QPoint(x, y);
        return points;
    }

private Q_SLOTS:
    void cleanup()
    {
        // Clears any theme a test installed, so a NoButtonTheme does not carry into later tests.
        setButtonTheme(nullptr);
    }

    void faces_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<PixelList>("pixels");
        // The probe points are the outer corners, the corners one pixel in, and the centre.
        const QPoint tl(0, 0), br(W - 1, H - 1), inTl(1, 1), inBr(W - 2, H - 2), mid(W / 2, H / 2);
        // Style 0 at rest has a two-pixel raised edge, face and white at the top left and dark and
        // shadow at the bottom right; pressing inverts it.
        QTest::newRow("0 normal") << Setup{0, 1} << PixelList{{tl, Face}, {br, Dark}, {inTl, White}, {inBr, Shadow}, {mid, Face}};
        QTest::newRow("0 pressed") << Setup{0, 3} << PixelList{{tl, Shadow}, {br, White}, {inTl, Dark}, {inBr, Face}};
        // With focus shown the outer ring turns black; a default button gets the same black ring
        // when unfocused, but not when it has focus without the focus look.
        QTest::newRow("0 focus shown") << Setup{0, 1, true, true} << PixelList{{tl, Black}, {br, Black}, {inTl, White}};
        QTest::newRow("0 focus not shown, default") << Setup{0, 1, true, false, true} << PixelList{{tl, Face}, {br, Dark}};
        QTest::newRow("0 unfocused default") << Setup{0, 1, false, false, true} << PixelList{{tl, Black}, {br, Black}};
        // With custom colours the centre takes HighlightColor when hot and BackColor at rest.
        QTest::newRow("0 custom hot") << Setup{0, 2, false, false, false, true} << PixelList{{mid, rgb(255, 200, 0)}};
        QTest::newRow("0 custom normal") << Setup{0, 1, false, false, false, true} << PixelList{{mid, rgb(0, 0, 128)}};
        // Style 1 has a one-pixel edge and none at all when disabled; with custom colours the
        // disabled face is BackColor right into the corner.
        QTest::newRow("1 normal") << Setup{1, 1} << PixelList{{tl, White}, {br, Shadow}, {inTl, Face}};
        QTest::newRow("1 pressed") << Setup{1, 3} << PixelList{{tl, Shadow}, {br, White}, {inTl, Face}};
        QTest::newRow("1 disabled, no edge") << Setup{1, 4} << PixelList{{tl, Face}, {br, Face}, {inTl, Face}, {QPoint(W - 1, 0), Face}};
        QTest::newRow("1 custom disabled") << Setup{1, 4, false, false, false, true} << PixelList{{tl, rgb(0, 0, 128)}, {mid, rgb(0, 0, 128)}};
        // Style 2 is flat at rest and shows its edge only when hot or pressed.
        QTest::newRow("2 normal, flat") << Setup{2, 1} << PixelList{{tl, Face}, {br, Face}, {mid, Face}};
        QTest::newRow("2 hot") << Setup{2, 2} << PixelList{{tl, White}, {br, Shadow}};
        QTest::newRow("2 pressed") << Setup{2, 3} << PixelList{{tl, Shadow}, {br, White}};
        QTest::newRow("2 disabled, no edge") << Setup{2, 4} << PixelList{{tl, Face}, {br, Face}};
        // hotFill is MixColors(Shadow, Face), the mean that the colours test checks.
        const ColorRef hotFill = rgb(170, 168, 164);
        // Style 3 hot shows an etched edge, a sunken outer line with a raised inner line; the
        // off-diagonal corners are hotFill and light grey, a face band lies inside, and hotFill
        // starts at (4, 4).
        QTest::newRow("3 hot") << Setup{3, 2}
                               << PixelList{{tl, Shadow}, {QPoint(W - 2, H - 2), Shadow}, {br, White},
                                            {inTl, White}, {QPoint(0, H - 1), hotFill}, {QPoint(W - 1, 0), hotFill},
                                            {QPoint(1, H - 2), LightGrey}, {QPoint(W - 2, 1), LightGrey},
                                            {QPoint(2, 2), Face}, {QPoint(3, H - 5), Face}, {QPoint(4, 4), hotFill},
                                            {QPoint(W - 5, H - 5), hotFill}, {QPoint(W - 4, H - 5), Face}};
        QTest::newRow("3 pressed") << Setup{3, 3} << PixelList{{QPoint(4, 4), Shadow}, {QPoint(3, 3), Face}};
        // (128, 100, 64) is the mix of HighlightColor and BackColor: 255 / 2 = 127.5 goes to 128,
        // 200 / 2 = 100 and 128 / 2 = 64.
        QTest::newRow("3 custom hot") << Setup{3, 2, false, false, false, true}
                                      << PixelList{{QPoint(4, 4), rgb(128, 100, 64)}, {QPoint(2, 2), rgb(0, 0, 128)}};
        // rgb(217, 213, 206) is the face whitened by 32, as in the colours test.
        QTest::newRow("4 normal") << Setup{4, 1} << PixelList{{tl, rgb(217, 213, 206)}, {br, rgb(217, 213, 206)}, {mid, rgb(217, 213, 206)}};
        QTest::newRow("4 hot") << Setup{4, 2} << PixelList{{tl, rgb(10, 36, 106)}, {br, rgb(10, 36, 106)}, {mid, rgb(179, 187, 208)}};
        QTest::newRow("4 pressed") << Setup{4, 3} << PixelList{{br, rgb(10, 36, 106)}, {mid, rgb(132, 145, 180)}};
        QTest::newRow("4 custom hot") << Setup{4, 2, false, false, false, true} << PixelList{{tl, rgb(255, 200, 0)}};
    }
    void faces()
    {
        QFETCH(Setup, setup);
        QFETCH(PixelList, pixels);
        Placed p = place(setup);
        QCOMPARE(int(p.button->state()), setup.state);
        Gdi::writeSurfaceForReview(p.button->surface(), QStringLiteral("style ") + QTest::currentDataTag());
        verifyPixels(p.button, pixels);
        // The mask covers the whole rectangle, so none of these styles gives the widget a shape.
        QCOMPARE(p.button->mask(), QRegion(0, 0, W, H));
    }

    void hiddenButtonIsClearedOnly()
    {
        // This button has no parent and is not shown before Refresh.
        auto host = std::make_unique<FakeButtonHost>();
        skinButton b(std::move(host));
        b.resize(W, H);
        PropertyBag bag;
        bag.write<qint32>("Style", 0);
        b.ReadProperties(bag);
        // On a hidden button Refresh only clears the surface to its back colour and draws no face,
        // and the state stays normal.
        b.Refresh();
        QVERIFY(!b.isShownFlag());
        QCOMPARE(pointsOf(&b, b.surfaceBackColor()).size(), W * H);
        QCOMPARE(b.state(), StateNormal);
        // Showing paints the face, so the bottom-right pixel becomes style 0's dark edge.
        b.show();
        QCOMPARE(at(&b, W - 1, H - 1), Dark);
    }

    void settlingTheState_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<int>("buttonType");
        QTest::addColumn<bool>("value");
        QTest::addColumn<int>("state");
        // When designing, style 0 shows hot, but style 5 keeps its normal state.
        QTest::newRow("designing shows hot") << Setup{0, 1, false, false, false, false, false} << 0 << false << 2;
        QTest::newRow("designing style 5 stays") << Setup{5, 1, false, false, false, false, false} << 0 << false << 1;
        // For a toggle, Value true shows pressed both at run time and at design time; a push
        // button ignores Value, and the disabled state beats all of these.
        QTest::newRow("toggle on shows pressed") << Setup{8, 1} << 1 << true << 3;
        QTest::newRow("designing toggle on") << Setup{8, 1, false, false, false, false, false} << 1 << true << 3;
        QTest::newRow("push button ignores Value") << Setup{8, 1} << 0 << true << 1;
        QTest::newRow("disabled wins") << Setup{8, 4, false, false, false, false, false} << 1 << true << 4;
    }
    void settlingTheState()
    {
        QFETCH(Setup, setup);
        QFETCH(int, buttonType);
        QFETCH(bool, value);
        QFETCH(int, state);
        PropertyBag bag;
        bag.write<qint32>("ButtonType", buttonType);
        bag.write<bool>("Value", value);
        Placed p = place(setup, bag);
        QCOMPARE(int(p.button->state()), state);
    }

    void styleSixWithTheme()
    {
        Placed p = place(Setup{6, 1});
        QCOMPARE(p.button->Style(), 6);
        // Any pixel that is not black shows that the theme painted something.
        QVERIFY(pointsOf(p.button, Black).size() < W * H); // something was drawn
    }

    void styleSixWithoutTheme_data()
    {
        QTest::addColumn<bool>("newButton");
        QTest::addColumn<int>("fallback");
        QTest::newRow("read, non-theme style by default 5") << false << 5;
        QTest::newRow("new button falls back to 0") << true << 0;
    }
    void styleSixWithoutTheme()
    {
        QFETCH(bool, newButton);
        QFETCH(int, fallback);
        // With NoButtonTheme installed, style 6 cannot keep its themed look.
        setButtonTheme(std::make_shared<NoButtonTheme>());
        QWidget window;
        auto *b = new skinButton(std::make_unique<FakeButtonHost>(), &window);
        b->setGeometry(0, 0, W, H);
        // A new button gets its defaults from InitProperties; a read one comes from a bag holding
        // only a caption.
        if (newButton) {
            b->InitProperties();
        } else {
            PropertyBag bag;
            bag.write<QString>("Caption", QString());
            b->ReadProperties(bag);
        }
        window.show();
        if (newButton)
            b->setCaption(QString());
        // The two paths start in different styles: 0 for a new button, and 3 for one read from a
        // bag without Style.
        QCOMPARE(b->Style(), newButton ? 0 : 3);
        b->setStyle(6); // paints once with the plain face, then turns into the non-theme style
        // A read button falls back to its non-theme style, 5 by default, and a new one falls back
        // to 0; Refresh keeps that choice.
        QCOMPARE(b->Style(), fallback);
        QCOMPARE(b->mask(), QRegion(0, 0, W, H));
        b->Refresh();
        QCOMPARE(b->Style(), fallback);
    }

    void styleSixPlainFaceWithoutTheme()
    {
        setButtonTheme(std::make_shared<NoButtonTheme>());
        PropertyBag bag;
        // Style 11 has no face of its own (see unknownStyleHasNoFace), yet after setStyle(6) the
        // surface must be plain face in every pixel.
        bag.write<qint32>("iNonThemeStyle", 11);
        Placed p = place(Setup{6, 1}, bag);
        p.button->setStyle(6);
        QCOMPARE(pointsOf(p.button, Face).size(), W * H);
    }

    void unknownStyleHasNoFace()
    {
        Placed p = place(Setup{2, 1});
        const ColorRef back = p.button->surfaceBackColor();
        // Style 11 is not a known style, so nothing but the back colour is drawn and the mask
        // stays the full rectangle.
        p.button->setStyle(11);
        QCOMPARE(pointsOf(p.button, back).size(), W * H);
        QCOMPARE(p.button->mask(), QRegion(0, 0, W, H));
    }

    void iconPositions_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<int>("style");
        QTest::addColumn<QPoint>("position");
        // Centre is ((60 - 16) / 2, (40 - 16) / 2) = (22, 12); the edge alignments keep style 2's
        // margin of 4, so right is 60 - 16 - 4 = 40.
        QTest::newRow("centre") << 0 << 2 << QPoint(22, 12);
        QTest::newRow("left") << 1 << 2 << QPoint(4, 12);
        QTest::newRow("right") << 2 << 2 << QPoint(40, 12);
        QTest::newRow("top") << 3 << 2 << QPoint(22, 4);
        QTest::newRow("bottom") << 4 << 2 << QPoint(22, 20);
        // Styles 5 and 7 use a margin of 5 (60 - 16 - 5 = 39), styles 9 and 10 a margin of 7 (40 -
        // 16 - 7 = 17), and style 8 a margin of 4.
        QTest::newRow("left, style 5") << 1 << 5 << QPoint(5, 12);
        QTest::newRow("right, style 7") << 2 << 7 << QPoint(39, 12);
        QTest::newRow("top, style 9") << 3 << 9 << QPoint(22, 7);
        QTest::newRow("bottom, style 10") << 4 << 10 << QPoint(22, 17);
        QTest::newRow("left, style 8") << 1 << 8 << QPoint(4, 12);
        // Any other alignment puts the icon at the top-left corner.
        QTest::newRow("other") << 9 << 2 << QPoint(0, 0);
    }
    void iconPositions()
    {
        QFETCH(int, align);
        QFETCH(int, style);
        QFETCH(QPoint, position);
        // iconMargin gives the margin for a style; iconPosition takes the alignment, the icon
        // size, that margin and the button's width and height.
        QCOMPARE(ButtonPainter::iconPosition(align, 16, ButtonPainter::iconMargin(ButtonStyle(style)), W, H), position);
        // Halves go to the even neighbour: (61 - 16) / 2 = 22.5 gives 22, (63 - 16) / 2 = 23.5 gives 24.
        QCOMPARE(ButtonPainter::iconPosition(0, 16, 4, 61, 63), QPoint(22, 24));
    }

    void icons_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<int>("align");
        QTest::addColumn<bool>("masked");
        QTest::addColumn<PixelList>("pixels");
        // The icon's square at the centre is (22, 12) to (37, 27); its right half is light grey.
        QTest::newRow("plain") << Setup{2, 1} << 0 << false
                               << PixelList{{QPoint(22, 12), Red}, {QPoint(37, 27), LightGrey}, {QPoint(21, 12), Face}};
        // A pressed button shifts the icon one pixel right and one pixel down.
        QTest::newRow("pressed moves by one") << Setup{2, 3} << 0 << false
                                              << PixelList{{QPoint(22, 12), Face}, {QPoint(23, 13), Red}, {QPoint(38, 28), LightGrey}};
        QTest::newRow("other alignment at the corner") << Setup{2, 1} << 9 << false
                                                       << PixelList{{QPoint(0, 0), Red}, {QPoint(15, 15), LightGrey}};
        // With UseMaskColor the light-grey half is left undrawn and the face shows through.
        QTest::newRow("masked: the face shows through") << Setup{2, 1} << 0 << true
                                                        << PixelList{{QPoint(22, 12), Red}, {QPoint(37, 27), Face}};
        // Disabled and masked, red becomes GrayOfColor's 85; unmasked it becomes iconGray's 84,
        // and the light grey stays because iconGray keeps 0xC0.
        QTest::newRow("masked, disabled: grey of each colour") << Setup{2, 4} << 0 << true
                                                               << PixelList{{QPoint(22, 12), rgb(85, 85, 85)}, {QPoint(37, 27), Face}};
        QTest::newRow("disabled: grey icon") << Setup{2, 4} << 0 << false
                                             << PixelList{{QPoint(22, 12), rgb(84, 84, 84)}, {QPoint(37, 27), LightGrey}};
        const ColorRef paleHot = rgb(179, 187, 208);
        // Style 4 hot lifts the icon two pixels up and left and draws a Shadow-coloured shadow
        // below and right of it, while (38, 28), beyond the square, shows the pale hot fill.
        QTest::newRow("style 4 hot: shadow, icon up and left") << Setup{4, 2} << 0 << false
            << PixelList{{QPoint(20, 10), Red}, {QPoint(35, 25), LightGrey}, {QPoint(37, 27), Shadow},
                         {QPoint(22, 26), Shadow}, {QPoint(38, 28), paleHot}};
        // Masked, only the red half casts a shadow, and the hot fill shows under and through the
        // light-grey half.
        QTest::newRow("style 4 hot, masked shadow") << Setup{4, 2} << 0 << true
            << PixelList{{QPoint(20, 10), Red}, {QPoint(29, 26), Shadow}, {QPoint(37, 27), paleHot}, {QPoint(35, 25), paleHot}};
    }
    void icons()
    {
        QFETCH(Setup, setup);
        QFETCH(int, align);
        QFETCH(bool, masked);
        QFETCH(PixelList, pixels);
        PropertyBag bag;
        bag.write("Icon", halfGreyIcon());
        bag.write<qint32>("IconAlign", align);
        bag.write<bool>("UseMaskColor", masked);
        Placed p = place(setup, bag);
        Gdi::writeSurfaceForReview(p.button->surface(), QStringLiteral("icon ") + QTest::currentDataTag());
        verifyPixels(p.button, pixels);
    }

    // The masked icon is read back from a scratch surface as large as the icon, so a large icon
    // brings no foreign colours onto the face.
    void largeMaskedIcon()
    {
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(Gdi::toQRgb(Red));
        PropertyBag bag;
        bag.write("Icon", Picture{Picture::Kind::Bitmap, image});
        bag.write<qint32>("IconSize", 40);
        bag.write<qint32>("IconAlign", 0);
        bag.write<bool>("UseMaskColor", true);
        // (60 - 40) / 2 = 10, so the 40 by 40 icon covers (10, 10) to (49, 49), exactly 1600 red
        // pixels.
        Placed p = place(Setup{2, 1}, bag, QSize(60, 60));
        const QList<QPoint> red = pointsOf(p.button, Red);
        QCOMPARE(red.size(), 40 * 40);
        QCOMPARE(red.first(), QPoint(10, 10));
        QCOMPARE(red.last(), QPoint(49, 49));
    }

    void captionColours_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<ColorRef>("colour");
        // The caption is black at rest and when hot and Shadow when disabled; custom colours give
        // FontColor at rest and FontHighlightColor when hot or pressed, but disabled stays Shadow.
        QTest::newRow("normal") << Setup{2, 1} << Black;
        QTest::newRow("hot") << Setup{2, 2} << Black;
        QTest::newRow("disabled") << Setup{2, 4} << Shadow;
        QTest::newRow("custom normal") << Setup{2, 1, false, false, false, true} << rgb(0, 128, 0);
        QTest::newRow("custom hot") << Setup{2, 2, false, false, false, true} << rgb(128, 0, 128);
        QTest::newRow("custom pressed") << Setup{2, 3, false, false, false, true} << rgb(128, 0, 128);
        QTest::newRow("custom disabled") << Setup{2, 4, false, false, false, true} << Shadow;
    }
    void captionColours()
    {
        QFETCH(Setup, setup);
        QFETCH(ColorRef, colour);
        PropertyBag bag;
        // The ampersand marks K as the access letter and is not drawn, which leaves two glyph
        // cells.
        bag.write<QString>("Caption", "O&K");
        Placed p = place(setup, bag);
        // Two cells of 6 by 12, centred in the caption rectangle (4, 4, 56, 36): x from 24, y from 14.
        const QList<QPoint> text = pointsOf(p.button, colour);
        QVERIFY(text.contains(QPoint(24, 14)));
        QVERIFY(text.contains(QPoint(34, 23)));
        QVERIFY(text.contains(QPoint(35, 25))); // the access letter's underline
        // The pixel just left of the first cell holds no text, so the caption starts exactly at x
        // 24.
        QVERIFY(!text.contains(QPoint(23, 14)));
    }

    // Every style and state with a caption and an icon, written for review when
    // VELQUIN_SURFACE_DIR is set; each look differs from the bare cleared surface.
    void everyStyleAndState()
    {
        PropertyBag bag;
        bag.write<QString>("Caption", "确定");
        bag.write("Icon", halfGreyIcon());
        // Eleven styles by four states make 44 buttons; each must keep the state it was brought to
        // and draw something besides the back colour.
        for (int style = 0; style <= 10; ++style) {
            for (int state = 1; state <= 4; ++state) {
                Placed p = place(Setup{style, state}, bag, QSize(81, 25));
                QCOMPARE(int(p.button->state()), state);
                QVERIFY(pointsOf(p.button, p.button->surfaceBackColor()).size() < 81 * 25);
                Gdi::writeSurfaceForReview(p.button->surface(), QStringLiteral("look style %1 state %2").arg(style).arg(state));
            }
        }
    }

    void captionStaysWhenPressed()
    {
        PropertyBag bag;
        bag.write<QString>("Caption", "确定");
        Placed normal = place(Setup{2, 1}, bag);
        Placed pressed = place(Setup{2, 3}, bag);
        // Unlike the icon, the caption does not shift when pressed, so the black pixels match
        // exactly.
        const QList<QPoint> a = pointsOf(normal.button, Black), b = pointsOf(pressed.button, Black);
        QVERIFY(!a.isEmpty());
        QCOMPARE(a, b);
    }
};

QTEST_MAIN(tst_buttonpainter)
#include "tst_buttonpainter.moc"
