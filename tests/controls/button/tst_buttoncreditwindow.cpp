// The button's credit window (About) and its link opener (OpenLink).

#include "controls/button/buttoncreditwindow.h"
#include "controls/button/skinbutton.h"
#include "facemap.h"
#include "fakebuttonhost.h"
#include "support/blocktextengine.h"
#include "platform/gdi/colorchannels.h"
#include "platform/gdi/surfacepng.h"
#include "platform/gdi/systemcolors.h"
#include "platform/gdi/textengine.h"
#include "support/recordingshellopen.h"
#include "support/scopedfake.h"

#include <QTest>

using Gdi::ColorRef;
using Gdi::rgb;

namespace {

// Face is the fill and Shadow the border of the Close button; Blue is its caption colour.
constexpr ColorRef Face = rgb(212, 208, 200);
constexpr ColorRef Shadow = rgb(128, 128, 128);
constexpr ColorRef Blue = rgb(0, 0, 255);
// Where "Close" lands with blocks of 6 by 12: 30 by 12 pixels centred in the box.
const QRect CloseText(310, 87, 30, 12);

// The "Close" button as its lines and corner pixels give it.
FaceMap closeFace(bool pressed)
{
    // The map starts as face everywhere, and only the Close box is drawn over it.
    FaceMap m(ButtonCreditWindow::Width, ButtonCreditWindow::Height, Face);
    // The fill runs between the face raised and the face lowered by 15 per channel, and pressing
    // swaps the two ends, so the gradient flips.
    const ColorRef light = Gdi::AddToChannels(Face, 15), dark = Gdi::AddToChannels(Face, -15);
    m.ramp(80, 106, 290, 359, pressed ? dark : light, pressed ? light : dark);
    // The Shadow border lines stop short of the corners, so the corner pixels can be set
    // separately below.
    m.row(80, 292, 357, Shadow);
    m.row(106, 292, 357, Shadow);
    m.column(290, 82, 103, Shadow);
    m.column(360, 82, 105, Shadow);
    // Shadow dots cut each corner diagonally and bevel the border.
    for (const QPoint p : {QPoint(292, 80), QPoint(291, 81), QPoint(358, 80), QPoint(359, 81), QPoint(290, 104),
                           QPoint(291, 105), QPoint(360, 104), QPoint(359, 105), QPoint(358, 106)})
        m.pixel(p.x(), p.y(), Shadow);
    // The corner pixels outside the bevel go back to face, so the box looks rounded.
    for (const QPoint p : {QPoint(290, 80), QPoint(291, 80), QPoint(290, 81), QPoint(360, 80), QPoint(359, 80),
                           QPoint(360, 81), QPoint(290, 106), QPoint(291, 106), QPoint(290, 105),
                           QPoint(360, 106), QPoint(359, 106), QPoint(360, 105)})
        m.pixel(p.x(), p.y(), Face);
    return m;
}

// The box from (289, 79) to (361, 107) equals the map outside the caption; the caption is blue
// on the face.
void verifyClose(const QImage &surface, bool pressed)
{
    const FaceMap map = closeFace(pressed);
    int blue = 0;
    // Every pixel of the box is checked; inside the caption rectangle a blue pixel is only
    // counted, since the exact shape of the caption is not mapped.
    for (int y = 79; y <= 107; ++y) {
        for (int x = 289; x <= 361; ++x) {
            const ColorRef got = Gdi::fromQRgb(surface.pixel(x, y));
            if (CloseText.contains(x, y) && got == Blue) {
                ++blue;
                continue;
            }
            // A non-blue pixel inside the caption rectangle must still match the map, so the text
            // may cover the face only in blue.
            if (got != map.at(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, not %4")
                                     .arg(x).arg(y).arg(ButtonEvents::colorText(got), ButtonEvents::colorText(map.at(x, y)))));
        }
    }
    // At least one blue pixel proves the caption was drawn at all.
    QVERIFY(blue > 0);
}

} // namespace

class tst_buttoncreditwindow : public QObject {
    Q_OBJECT
    const Gdi::ScopedSystemColors m_colours{Gdi::SystemColorSource::ClassicTable};
    // Text goes through the block engine, so glyph positions and sizes are predictable and the
    // pixel checks do not depend on installed fonts.
    const Gdi::ScopedTextEngine m_textEngine{std::make_shared<Gdi::BlockTextEngine>()};

    // The window owns the button as its Qt parent; m_button is a plain pointer that dies with the
    // window in cleanup and is created again by init for each test.
    std::unique_ptr<QWidget> m_window;
    skinButton *m_button = nullptr;

private Q_SLOTS:
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_button = new skinButton(std::make_unique<FakeButtonHost>(), m_window.get());
        m_button->InitProperties();
        m_window->show();
    }
    void cleanup() { m_window.reset(); }

    void aboutShowsTheWindowOnTop()
    {
        // The credit window is created only by the first call to About.
        QVERIFY(!m_button->creditWindow());
        m_button->About();
        ButtonCreditWindow *about = m_button->creditWindow();
        QVERIFY(about);
        QVERIFY(about->isVisible());
        QVERIFY(about->isWindow());
        QCOMPARE(about->windowTitle(), QStringLiteral("About skinButton 3.4.0"));
        QVERIFY(about->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(about->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(about->size(), QSize(377, 145));
        QCOMPARE(about->accessibleName(), about->windowTitle());
    }

    void contentAtRest()
    {
        m_button->About();
        ButtonCreditWindow *about = m_button->creditWindow();
        const QImage shown = about->grab().toImage();
        // grab makes the window paint; the image is only written out for review, and the checks
        // read the window's own surface.
        Gdi::writeSurfaceForReview(shown, QStringLiteral("credit window"));
        verifyClose(about->surface(), false);
        // "skinButton" at 18 points in its box, vertically centred: ten blocks from x 20.
        const ColorRef text = rgb(0, 0, 0);
        QCOMPARE(Gdi::fromQRgb(about->surface().pixel(21, 20)), text);
        // One pixel past the tenth block is face again, so the title is exactly ten blocks wide.
        QCOMPARE(Gdi::fromQRgb(about->surface().pixel(20 + 10 * 6 + 1, 20)), Face);
        // "Version 3.4.0" from x 160 in the box 70 to 90.
        QCOMPARE(Gdi::fromQRgb(about->surface().pixel(161, 76)), text);
    }

    // A press anywhere shows "Close" pressed; the click hides the window; About shows it again,
    // at rest.
    void pressAndClick()
    {
        m_button->About();
        ButtonCreditWindow *about = m_button->creditWindow();
        // The press lands far from the Close box, yet it still shows Close pressed.
        QTest::mousePress(about, Qt::LeftButton, {}, QPoint(30, 30));
        QVERIFY(about->closePressed());
        verifyClose(about->surface(), true);
        Gdi::writeSurfaceForReview(about->grab().toImage(), QStringLiteral("credit window pressed"));
        // Releasing where the press began counts as a click, and the click hides the window
        // without destroying it.
        QTest::mouseRelease(about, Qt::LeftButton, {}, QPoint(30, 30));
        QVERIFY(!about->isVisible());

        m_button->About();
        // About reuses the hidden window instead of making a new one, and it resets the pressed
        // look.
        QCOMPARE(m_button->creditWindow(), about);
        QVERIFY(about->isVisible());
        QVERIFY(!about->closePressed());
        // grab repaints, so the surface shows the rest state before it is compared.
        about->grab();
        verifyClose(about->surface(), false);
    }

    void releaseOutsideIsNoClick()
    {
        m_button->About();
        ButtonCreditWindow *about = m_button->creditWindow();
        QTest::mousePress(about, Qt::LeftButton, {}, QPoint(30, 30));
        // x 500 lies beyond the 377-pixel width, so this release cancels the press instead of
        // clicking.
        QTest::mouseRelease(about, Qt::LeftButton, {}, QPoint(500, 30));
        QVERIFY(about->isVisible());
        QVERIFY(!about->closePressed());
    }

    void keyboardCloses()
    {
        m_button->About();
        // Escape hides the window just as a click on Close does.
        QTest::keyClick(m_button->creditWindow(), Qt::Key_Escape);
        QVERIFY(!m_button->creditWindow()->isVisible());
    }

    void openLink_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        // Only web and mail addresses reach the shell; local files, program paths, command text
        // and other schemes are refused.
        QTest::newRow("web") << "https://velquin.example.org/skinbutton/" << true;
        QTest::newRow("mail") << "mailto:shop@velquin.example.org" << true;
        QTest::newRow("local file") << "file:///home/user/.bashrc" << false;
        QTest::newRow("program") << "/usr/bin/xterm" << false;
        QTest::newRow("command text") << "xterm -e sh" << false;
        QTest::newRow("other scheme") << "smb://server/share" << false;
    }
    void openLink()
    {
        QFETCH(QString, link);
        QFETCH(bool, opened);
        // For the scope of this test the fake records each address handed to the shell, so nothing
        // is really opened.
        const ScopedFake<RecordingShellOpen> shell;
        QCOMPARE(m_button->OpenLink(link), opened);
        // A refused link must leave the record empty, not merely make OpenLink return false.
        QCOMPARE(shell->addresses, opened ? QStringList{link} : QStringList{});
    }
};

QTEST_MAIN(tst_buttoncreditwindow)
#include "tst_buttoncreditwindow.moc"
