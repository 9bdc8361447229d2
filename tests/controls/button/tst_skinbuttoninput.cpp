/*
 * Drives a running skinButton through mouse, keyboard, focus, show and resize input, then checks
 * what follows: state value, Click count, toggle Value, last button, enter and leave signals, host
 * paints and caption layout. place reads the button from a property bag with a chosen ButtonType
 * and caption, then waits for its window to become active so key events reach it. Two helpers send
 * events straight to the button: a lone double-click press, and a move with the left button held.
 */
#include "controls/button/skinbutton.h"
#include "buttonevents.h"
#include "fakebuttonhost.h"
#include "platform/gdi/systemcolors.h"
#include "platform/propertybag.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

class tst_skinbuttoninput : public QObject {
    Q_OBJECT
    const Gdi::ScopedSystemColors m_colours{Gdi::SystemColorSource::ClassicTable};

    struct Placed {
        std::unique_ptr<QWidget> window;
        FakeButtonHost *host;
        skinButton *button;
    };

    // A running button read from its stored properties, shown in a window.
    static Placed place(int buttonType = 0, const QString &caption = QStringLiteral("确定"))
    {
        auto window = std::make_unique<QWidget>();
        auto host = std::make_unique<FakeButtonHost>();
        FakeButtonHost *raw = host.get();
        auto *button = new skinButton(std::move(host), window.get());
        button->setGeometry(10, 10, 75, 25);
        PropertyBag bag;
        bag.write<qint32>("Style", 8);
        bag.write<QString>("Caption", caption);
        bag.write<qint32>("ButtonType", buttonType);
        button->ReadProperties(bag);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("window not active");
        return {std::move(window), raw, button};
    }


    // The second press of a double click, as the window system delivers it.
    static void doubleClick(skinButton *b, Qt::MouseButton button)
    {
        // Only the double-click event is sent; the press and release around it are separate steps
        // in each row.
        QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(30, 12), b->mapToGlobal(QPointF(30, 12)), button,
                      button, Qt::NoModifier);
        QCoreApplication::sendEvent(b, &e);
    }

    static void moveHeld(skinButton *b, QPoint to)
    {
        // The left button counts as held in the buttons state, though no button caused the move.
        QMouseEvent e(QEvent::MouseMove, QPointF(to), b->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(b, &e);
    }

    // inside lies on the 75 by 25 button; outside, at x 200, is past its right edge.
    static constexpr QPoint inside{30, 12};
    static constexpr QPoint outside{200, 12};

private Q_SLOTS:

    // Each row: a list of steps, the state after the last, the number of clicks, the toggle value.
    void transitions_data()
    {
        // state is the enum as an int. A toggled-on click gives 3, which
        // assigningValueKeepsThePressedLook reads as StatePressed; a fresh entry gives 2, read
        // there as StateHot. lastButton stays 0 until a release or space: left and space give 1,
        // right gives 2.
        QTest::addColumn<int>("buttonType");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("value");
        QTest::addColumn<int>("lastButton");
        QTest::newRow("press") << 0 << QStringList{"press"} << 3 << 0 << false << 0;
        QTest::newRow("click inside") << 0 << QStringList{"press", "release"} << 2 << 1 << false << 1;
        // A Click needs press and release inside; releasing outside, with or without a leave
        // first, gives none.
        QTest::newRow("release outside") << 0 << QStringList{"press", "release outside"} << 2 << 0 << false << 1;
        QTest::newRow("leave while pressed") << 0 << QStringList{"enter", "press", "leave"} << 1 << 0 << false << 0;
        QTest::newRow("leave, release outside")
            << 0 << QStringList{"enter", "press", "leave", "release outside"} << 2 << 0 << false << 1;
        QTest::newRow("enter") << 0 << QStringList{"enter"} << 2 << 0 << false << 0;
        QTest::newRow("held, moved outside after leaving")
            << 0 << QStringList{"enter", "press", "leave", "move outside"} << 1 << 0 << false << 0;
        QTest::newRow("enter, leave") << 0 << QStringList{"enter", "leave"} << 1 << 0 << false << 0;
        // The right button never clicks and leaves state 1.
        QTest::newRow("right click") << 0 << QStringList{"right press", "right release"} << 1 << 0 << false << 2;
        QTest::newRow("right double click")
            << 0 << QStringList{"right press", "right release", "right double", "right release"} << 1 << 0 << false << 2;
        // The double-click press adds no second Click, for plain and toggle buttons alike; still
        // held, it leaves state 3.
        QTest::newRow("double click")
            << 0 << QStringList{"press", "release", "double", "release"} << 2 << 1 << false << 1;
        QTest::newRow("double click, second press held")
            << 0 << QStringList{"press", "release", "double"} << 3 << 1 << false << 1;
        QTest::newRow("space") << 0 << QStringList{"space down", "space up"} << 2 << 1 << false << 1;
        // Auto-repeated release and press pairs while space is held give no extra Click.
        QTest::newRow("space held repeats")
            << 0 << QStringList{"space down", "space repeat", "space repeat", "space up"} << 2 << 1 << false << 1;
        // Return neither clicks nor changes lastButton; Alt+S, from the & in the caption &Save,
        // clicks once with lastButton left at 0.
        QTest::newRow("enter key") << 0 << QStringList{"return"} << 1 << 0 << false << 0;
        QTest::newRow("access key") << 0 << QStringList{"access key"} << 1 << 1 << false << 0;
        QTest::newRow("toggle on") << 1 << QStringList{"press", "release"} << 3 << 1 << true << 1;
        // A second click turns the toggle off, and Click counts both clicks.
        QTest::newRow("toggle off") << 1 << QStringList{"press", "release", "press", "release"} << 2 << 2 << false << 1;
        QTest::newRow("toggle double click")
            << 1 << QStringList{"press", "release", "double", "release"} << 3 << 1 << true << 1;
        QTest::newRow("toggle space") << 1 << QStringList{"space down", "space up"} << 3 << 1 << true << 1;
        // Leaving a toggled-on button keeps state 3.
        QTest::newRow("toggle on, leave") << 1 << QStringList{"enter", "press", "release", "leave"} << 3 << 1 << true << 1;
    }
    void transitions()
    {
        QFETCH(int, buttonType);
        QFETCH(QStringList, steps);
        QFETCH(int, state);
        QFETCH(int, clicks);
        QFETCH(bool, value);
        QFETCH(int, lastButton);
        Placed p = place(buttonType, QStringLiteral("&Save"));
        skinButton *b = p.button;
        // Focus lets the key rows reach the button.
        b->setFocus();
        QSignalSpy clickSpy(b, &skinButton::Click);
        for (const QString &step : steps) {
            if (step == "press") QTest::mousePress(b, Qt::LeftButton, {}, inside);
            else if (step == "release") QTest::mouseRelease(b, Qt::LeftButton, {}, inside);
            else if (step == "release outside") QTest::mouseRelease(b, Qt::LeftButton, {}, outside);
            else if (step == "double") doubleClick(b, Qt::LeftButton);
            else if (step == "right press") QTest::mousePress(b, Qt::RightButton, {}, inside);
            else if (step == "right release") QTest::mouseRelease(b, Qt::RightButton, {}, inside);
            else if (step == "right double") doubleClick(b, Qt::RightButton);
            else if (step == "enter") ButtonEvents::enter(b);
            else if (step == "move outside") moveHeld(b, outside);
            else if (step == "leave") ButtonEvents::leave(b);
            else if (step == "space down") QTest::keyPress(b, Qt::Key_Space);
            else if (step == "space up") QTest::keyRelease(b, Qt::Key_Space);
            else if (step == "space repeat") {
                // Each repeat is a release and a press, both flagged auto-repeat, carrying the
                // space text.
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, {}, " ", true);
                QCoreApplication::sendEvent(b, &release);
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, {}, " ", true);
                QCoreApplication::sendEvent(b, &press);
            } else if (step == "return") QTest::keyClick(b, Qt::Key_Return);
            else if (step == "access key") QTest::keyClick(p.window.get(), Qt::Key_S, Qt::AltModifier);
            else QFAIL(qPrintable(step));
        }
        QCOMPARE(int(b->state()), state);
        QCOMPARE(int(clickSpy.count()), clicks);
        QCOMPARE(b->Value(), value);
        QCOMPARE(b->lastButton(), lastButton);
    }

    void assigningValueKeepsThePressedLook()
    {
        Placed p = place(1);
        QTest::mouseClick(p.button, Qt::LeftButton, {}, inside);
        QCOMPARE(p.button->state(), StatePressed);
        p.button->setValue(false);
        QCOMPARE(p.button->state(), StatePressed); // only the next transition clears it
        ButtonEvents::leave(p.button);
        // Only a fresh leave and entry replace the pressed look, giving StateHot.
        ButtonEvents::enter(p.button);
        QCOMPARE(p.button->state(), StateHot);
    }

    void focusFollowsTheHost()
    {
        Placed p = place();
        // A second focusable widget to the right of the button gives the arrow keys a target.
        auto *next = new QLineEdit(p.window.get());
        next->setGeometry(100, 10, 60, 20);
        next->show();
        p.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.window.get()));
        p.button->setFocus();
        QVERIFY(p.button->hasFocusFlag());
        // Right passes focus to the next widget and clears the button's own flag; Backtab from
        // there brings it back, and Left moves it away again.
        QTest::keyClick(p.button, Qt::Key_Right);
        QVERIFY(next->hasFocus());
        QVERIFY(!p.button->hasFocusFlag());
        QTest::keyClick(next, Qt::Key_Backtab);
        QVERIFY(p.button->hasFocusFlag());
        // The apostrophe and percent characters, whose codes are the arrows', do nothing.
        QTest::keyClick(p.button, Qt::Key_Apostrophe);
        QTest::keyClick(p.button, Qt::Key_Percent);
        QVERIFY(p.button->hasFocusFlag());
        QTest::keyClick(p.button, Qt::Key_Left);
        QVERIFY(!p.button->hasFocusFlag());
    }

    void mouseEnterAndLeaveEvents()
    {
        Placed p = place();
        QSignalSpy entered(p.button, &skinButton::MouseEnter);
        QSignalSpy left(p.button, &skinButton::MouseLeave);
        ButtonEvents::enter(p.button);
        ButtonEvents::enter(p.button); // already inside: nothing more
        QCOMPARE(entered.count(), 1);
        QVERIFY(p.button->mouseInside());
        ButtonEvents::leave(p.button);
        // A second leave is ignored in the same way.
        ButtonEvents::leave(p.button);
        QCOMPARE(left.count(), 1);
        QVERIFY(!p.button->mouseInside());
    }

    // A designing host: no hook, so no hot state, no enter and leave events, and the painter
    // shows the hot look.
    void designingHostHasNoHook()
    {
        auto host = std::make_unique<FakeButtonHost>();
        host->running = false;
        QWidget window;
        auto *b = new skinButton(std::move(host), &window);
        b->setGeometry(0, 0, 75, 25);
        b->ReadProperties(PropertyBag{});
        window.show();
        QVERIFY(!b->canTrackMouse());
        QSignalSpy entered(b, &skinButton::MouseEnter);
        ButtonEvents::enter(b);
        QCOMPARE(entered.count(), 0);
        QCOMPARE(b->state(), StateHot); // the painter's design-time look
    }

    // The host disables the window: the pointer is not seen.
    void disabledWindowSeesNoPointer()
    {
        Placed p = place();
        p.button->setEnabled(false);
        QSignalSpy entered(p.button, &skinButton::MouseEnter);
        ButtonEvents::enter(p.button);
        QCOMPARE(entered.count(), 0);
        QCOMPARE(p.button->state(), StateDisabled);
    }

    void colourChangesRepaint()
    {
        Placed p = place();
        // Clearing the log first means only paints caused by the palette change are counted:
        // exactly one.
        p.host->log.clear();
        QEvent change(QEvent::ApplicationPaletteChange);
        QCoreApplication::sendEvent(p.button, &change);
        QCOMPARE(p.host->paints(), 1);
    }

    void layoutStep_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("captionAlign");
        QTest::addColumn<QSize>("expectedSize");
        QTest::addColumn<unsigned>("format");
        QTest::newRow("centre") << QSize(75, 25) << 0 << QSize(75, 25) << 0x25u;
        QTest::newRow("left") << QSize(75, 25) << 1 << QSize(75, 25) << 0x24u;
        QTest::newRow("right") << QSize(75, 25) << 2 << QSize(75, 25) << 0x26u;
        QTest::newRow("top") << QSize(75, 25) << 3 << QSize(75, 25) << 0x21u;
        QTest::newRow("bottom") << QSize(75, 25) << 4 << QSize(75, 25) << 0x29u;
        QTest::newRow("narrow grows") << QSize(12, 25) << 0 << QSize(20, 25) << 0x25u;
        QTest::newRow("low grows") << QSize(75, 8) << 0 << QSize(75, 20) << 0x25u;
    }
    void layoutStep()
    {
        QFETCH(QSize, size);
        QFETCH(int, captionAlign);
        QFETCH(QSize, expectedSize);
        QFETCH(unsigned, format);
        Placed p = place();
        p.button->setCaptionAlign(captionAlign);
        p.button->resize(size);
        QCOMPARE(p.button->size(), expectedSize);
        const int w = expectedSize.width(), h = expectedSize.height();
        QCOMPARE(p.button->clientRect(), (Gdi::Rect{0, 0, w, h}));
        // The caption rectangle is the client rectangle inset by 4 on every side, and the surface
        // is resized to match the button.
        QCOMPARE(p.button->captionRect(), (Gdi::Rect{4, 4, w - 4, h - 4}));
        QCOMPARE(p.button->captionFormat(), format);
        QCOMPARE(p.button->surface().size(), expectedSize);
    }

    void unknownCaptionAlignKeepsTheFormat()
    {
        Placed p = place();
        // After align 2, the unknown 7 leaves align 2's format in place.
        p.button->setCaptionAlign(2);
        p.button->setCaptionAlign(7);
        QCOMPARE(p.button->captionFormat(), 0x26u);
        auto host = std::make_unique<FakeButtonHost>();
        // A button with no parent, set up by InitProperties alone; 7 leaves its initial format
        // 0x11.
        skinButton fresh(std::move(host));
        fresh.InitProperties();
        fresh.setCaptionAlign(7);
        QCOMPARE(fresh.captionFormat(), 0x11u);
    }

    void showAndHide()
    {
        Placed p = place();
        // The placed, shown window sets the shown flag, and hide clears it.
        QVERIFY(p.button->isShownFlag());
        p.host->tip = QStringLiteral("container text");
        // place writes no ToolTipText, so the text hiding hands back is empty and replaces the
        // host's container text.
        p.button->hide();
        QVERIFY(!p.button->isShownFlag());
        // Hiding gives the container the button's tip text, even without a tip window.
        QCOMPARE(p.host->tip, QString());
    }
};

QTEST_MAIN(tst_skinbuttoninput)
#include "tst_skinbuttoninput.moc"
