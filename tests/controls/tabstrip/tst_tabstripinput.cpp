/*
 * Drives an xpKestrelTab with synthetic mouse, key, focus and enter/leave events, then checks the
 * signals it emits, the selected tab, the first visible tab and the colours it paints. Each test
 * builds a Fixture, whose strip takes ownership of a FakeClock, so held scrolling advances only
 * when a test calls fire(). The send and key helpers dispatch events straight through
 * QApplication::sendEvent, so each result can be checked on the next line without running an event
 * loop. Spies and connected lambdas record what each event produced, and the _data slots feed rows
 * to the table-driven tests.
 */
#include "controls/tabstrip/repeatclock.h"
#include "controls/tabstrip/scrollbutton.h"
#include "controls/tabstrip/xpkestreltab.h"

#include "support/blocktextengine.h"
#include "platform/gdi/devicecontext.h"
#include "platform/propertybag.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// A clock the test advances: at most one pending call, run by fire().
class FakeClock : public RepeatClock {
public:
    // Each call replaces any earlier pending call, so a strip that re-arms from inside a step
    // still has one call pending. The delay field keeps the interval of the last arming, which
    // tests compare with 500 and 1.
    void start(int milliseconds, std::function<void()> callback) override
    {
        delay = milliseconds;
        pending = std::move(callback);
    }
    void stop() override { pending = nullptr; }
    bool isActive() const override { return bool(pending); }
    // Returns false when nothing is pending, which ends the loops that fire until a hold stops.
    // The callback is moved out and pending is cleared before the call runs, so a start() made
    // inside the callback arms a new call instead of being wiped when the old one returns.
    bool fire()
    {
        if (!pending)
            return false;
        auto callback = std::move(pending);
        pending = nullptr;
        callback();
        return true;
    }
    int delay = 0;
    std::function<void()> pending;
};

// Tabs "&A", "&B", "&C" of `widths` (fixed), the third disabled, the first selected.
struct Fixture {
    // widths[0] goes to the tab the strip already has, and each further entry adds one tab, so
    // five widths give tabs captioned &A to &E.
    explicit Fixture(QSize size, std::vector<int> widths = {20, 20, 20})
    {
        strip.resize(size);
        strip.show();
        // The strip takes ownership of the clock. The raw pointer lets tests fire it, and it
        // refers to the strip's clock only while the strip keeps this one.
        auto owned = std::make_unique<FakeClock>();
        clock = owned.get();
        strip.setRepeatClock(std::move(owned));
        // Turns off auto sizing on tab 1, so its width is the given one and not one taken from its
        // caption.
        strip.setAutoSize(1, false);
        strip.setTabWidth(1, widths[0]);
        for (size_t i = 1; i < widths.size(); ++i)
            strip.AddTab(widths[i], QString(), i != 2, false);
        for (int i = 1; i <= int(widths.size()); ++i)
            strip.setTabCaption(i, QStringLiteral("&") + QChar('A' + i - 1));
        strip.setSelectedTab(1);
    }
    xpKestrelTab strip;
    FakeClock *clock = nullptr;
};

void send(QWidget *widget, QEvent::Type type, QPoint p, Qt::MouseButton button = Qt::LeftButton)
{
    // Press and double-click events report their own button as held, while release and move events
    // report no button held. A move also carries NoButton as its trigger. So a left press has
    // button Left and buttons Left, and its release has button Left and buttons none.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                      ? Qt::MouseButtons()
                                      : Qt::MouseButtons(button);
    QMouseEvent event(type, p, widget->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : button,
                      held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void key(QWidget *widget, QEvent::Type type, int code, bool autoRepeat = false)
{
    // The event carries no text, so only the key code reaches the strip. autoRepeat marks the
    // copies that a held key produces.
    QKeyEvent event(type, code, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(widget, &event);
}

// Integer midpoint: left 24, right 44, top 2 and bottom 22 give (34, 12).
QPoint centre(const Gdi::Rect &r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

} // namespace

// The text engine member lives as long as the test object, so every strip made in any slot uses
// the same BlockTextEngine(6, 12).
class tst_tabstripinput : public QObject {
    Q_OBJECT
    const Gdi::ScopedTextEngine m_textEngine{std::make_shared<Gdi::BlockTextEngine>(6, 12)};

private Q_SLOTS:

    // Each row gives where both the press and the release land, the button, the counts of
    // TabPressed and MouseDown, and the selection afterwards. Only a left press on an enabled tab
    // selects it and reports TabPressed instead of MouseDown. A disabled tab, the body and the
    // empty strip all give MouseDown, and a right press gives neither.
    void presses_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("tabPressed");
        QTest::addColumn<int>("mouseDown");
        QTest::addColumn<int>("selected");
        QTest::newRow("left on an enabled tab") << "tab2" << int(Qt::LeftButton) << 1 << 0 << 2;
        QTest::newRow("left on a disabled tab") << "tab3" << int(Qt::LeftButton) << 0 << 1 << 1;
        QTest::newRow("left on the body") << "body" << int(Qt::LeftButton) << 0 << 1 << 1;
        QTest::newRow("left beside the tabs") << "strip" << int(Qt::LeftButton) << 0 << 1 << 1;
        QTest::newRow("right on a tab") << "tab2" << int(Qt::RightButton) << 0 << 0 << 1;
    }

    void presses()
    {
        QFETCH(QString, target);
        QFETCH(int, button);
        QFETCH(int, tabPressed);
        QFETCH(int, mouseDown);
        QFETCH(int, selected);
        Fixture f(QSize(200, 60));
        QList<int> previous;
        // TabPressed carries a tab number, and the first row expects the tab selected before the
        // press, 1.
        connect(&f.strip, &xpKestrelTab::TabPressed, this, [&](qint16 p) { previous << p; });
        QSignalSpy downs(&f.strip, &xpKestrelTab::MouseDown);
        QSignalSpy ups(&f.strip, &xpKestrelTab::MouseUp);
        // In the 200 by 60 strip, (100, 40) lies in the body below the tabs and (150, 10) lies in
        // the tab row past the three tabs.
        const QPoint p = target == "tab2" ? centre(f.strip.tabRect(2))
                         : target == "tab3" ? centre(f.strip.tabRect(3))
                         : target == "body" ? QPoint(100, 40) : QPoint(150, 10);
        send(&f.strip, QEvent::MouseButtonPress, p, Qt::MouseButton(button));
        send(&f.strip, QEvent::MouseButtonRelease, p, Qt::MouseButton(button));
        QCOMPARE(previous.size(), tabPressed);
        if (tabPressed)
            QCOMPARE(previous.first(), 1);
        QCOMPARE(downs.count(), mouseDown);
        // Every row, whatever the button or target, expects exactly one MouseUp, carrying 1 for
        // the left button and 2 for the right.
        QCOMPARE(ups.count(), 1);
        QCOMPARE(ups.at(0).at(0).toInt(), button == Qt::LeftButton ? 1 : 2);
        QCOMPARE(f.strip.SelectedTab(), selected);
    }

    void pressOnATabUnderThePanelScrollsByOne()
    {
        // Five tabs of 20 in 100: the panel starts at 60, the third tab reaches under it.
        Fixture f(QSize(100, 60), {20, 20, 20, 20, 20});
        // The fixture disables tab 3, so it is enabled here to let the press select it.
        f.strip.setTabEnabled(3, true);
        QCOMPARE(f.strip.lastVisibleTab(), 3);
        // x 50 hits the uncovered part of tab 3. Selecting a tab the panel partly covers also
        // moves the first visible tab from 1 to 2.
        send(&f.strip, QEvent::MouseButtonPress, QPoint(50, 10));
        QCOMPARE(f.strip.SelectedTab(), 3);
        QCOMPARE(f.strip.firstVisibleTab(), 2);
    }

    void pressOnThePanelBetweenItsButtons()
    {
        // The panel covers 60..99 and the third tab's far end; its buttons start at 62 and 82.
        Fixture f(QSize(100, 60), {20, 20, 20, 20, 20});
        f.strip.setTabEnabled(3, true);
        QSignalSpy downs(&f.strip, &xpKestrelTab::MouseDown);
        // Panel-local (1, 10) is strip x 61. That is inside the panel, short of its first button
        // at 62, and over the covered end of tab 3. The press must not select, scroll or emit
        // MouseDown.
        QWidget *panel = f.strip.scrollPanel();
        send(panel, QEvent::MouseButtonPress, QPoint(1, 10));
        QCOMPARE(f.strip.SelectedTab(), 1);
        QCOMPARE(f.strip.firstVisibleTab(), 1);
        QCOMPARE(downs.count(), 0);
    }

    // Each row gives the tab number TabDblClick should carry (0 when it must not fire) and the
    // expected DblClick count. An enabled tab gets TabDblClick, while a disabled tab or the body
    // gets DblClick.
    void doubleClicks_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("tabDblClick");  // 0: none
        QTest::addColumn<int>("dblClick");
        QTest::newRow("enabled tab") << "tab2" << 2 << 0;
        QTest::newRow("disabled tab") << "tab3" << 0 << 1;
        QTest::newRow("body") << "body" << 0 << 1;
    }

    void doubleClicks()
    {
        QFETCH(QString, target);
        QFETCH(int, tabDblClick);
        QFETCH(int, dblClick);
        Fixture f(QSize(200, 60));
        QSignalSpy tabs(&f.strip, &xpKestrelTab::TabDblClick);
        QSignalSpy others(&f.strip, &xpKestrelTab::DblClick);
        int pressed = 0;
        connect(&f.strip, &xpKestrelTab::TabPressed, this, [&](qint16) { ++pressed; });
        QSignalSpy downs(&f.strip, &xpKestrelTab::MouseDown);
        const QPoint p = target == "tab2" ? centre(f.strip.tabRect(2))
                         : target == "tab3" ? centre(f.strip.tabRect(3)) : QPoint(100, 40);
        // What the window system delivers: the second press comes as the double click.
        send(&f.strip, QEvent::MouseButtonPress, p);
        send(&f.strip, QEvent::MouseButtonRelease, p);
        send(&f.strip, QEvent::MouseButtonDblClick, p);
        send(&f.strip, QEvent::MouseButtonRelease, p);
        QCOMPARE(tabs.count(), tabDblClick ? 1 : 0);
        if (tabDblClick)
            QCOMPARE(tabs.at(0).at(0).toInt(), tabDblClick);
        QCOMPARE(others.count(), dblClick);
        // Because TabPressed and MouseDown fire once in total, the MouseButtonDblClick that stands
        // in for the second press is not also handled as a fresh press.
        QCOMPARE(pressed + downs.count(), 1);  // the first press only
    }

    // from is the selection before the key, to is the expected selection, and previous is the
    // number TabPressed must carry; a to of -1 means no TabPressed and no scroll. Left and Up move
    // back and Right and Down move forward, clamped at the ends, and they still emit TabPressed.
    // Right lands on disabled tab 3, and from the nonexistent tab 5 it also lands on 3, reporting
    // 5.
    void keys_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");        // -1: no TabPressed
        QTest::addColumn<int>("previous");
        QTest::newRow("Left on the first tab") << 1 << int(Qt::Key_Left) << 1 << 1;
        QTest::newRow("Up from the second") << 2 << int(Qt::Key_Up) << 1 << 2;
        QTest::newRow("Right on the last tab") << 3 << int(Qt::Key_Right) << 3 << 3;
        QTest::newRow("Right onto a disabled tab") << 2 << int(Qt::Key_Right) << 3 << 2;
        QTest::newRow("Down from the first") << 1 << int(Qt::Key_Down) << 2 << 1;
        QTest::newRow("Right from a deleted tab") << 5 << int(Qt::Key_Right) << 3 << 5;
        QTest::newRow("another key") << 2 << int(Qt::Key_Home) << -1 << 0;
        // Three 20-wide tabs fit in 200, so PageDown has nothing to scroll.
        QTest::newRow("PageDown without overflow") << 2 << int(Qt::Key_PageDown) << -1 << 0;
    }

    void keys()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        QFETCH(int, previous);
        Fixture f(QSize(200, 60));
        f.strip.setSelectedTab(from);
        QList<int> seen;
        connect(&f.strip, &xpKestrelTab::TabPressed, this, [&](qint16 p) { seen << p; });
        ::key(&f.strip, QEvent::KeyPress, key);
        ::key(&f.strip, QEvent::KeyRelease, key);
        if (to < 0) {
            QVERIFY(seen.isEmpty());
            QCOMPARE(f.strip.firstVisibleTab(), 1);
        } else {
            // Exactly one TabPressed fires, carrying the tab selected before the key.
            QCOMPARE(seen, QList<int>{previous});
            QCOMPARE(f.strip.SelectedTab(), to);
        }
    }

    void accessKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("selected");
        QTest::newRow("an enabled tab's character") << int(Qt::Key_B) << 2;
        QTest::newRow("a disabled tab's character") << int(Qt::Key_C) << 1;
        QTest::newRow("a character no caption uses") << int(Qt::Key_Z) << 1;
    }

    void accessKeys()
    {
        QFETCH(int, key);
        QFETCH(int, selected);
        // The strip sits in a top-level window that is shown and made active before the test waits
        // on it, because the Alt+letter click goes to that window.
        QWidget window;
        Fixture f(QSize(200, 60));
        f.strip.setParent(&window);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key(key), Qt::AltModifier);
        QCOMPARE(f.strip.SelectedTab(), selected);
        // Removes the strip from the window again before both go out of scope, so the fixture
        // stays its only owner.
        f.strip.setParent(nullptr);
    }

    void hover()
    {
        Fixture f(QSize(200, 60));
        // A page of the host on the body, and one that passes on the moves it does not take.
        auto *child = new QWidget(&f.strip);
        child->setGeometry(150, 30, 40, 20);
        auto *tracking = new QWidget(&f.strip);
        tracking->setMouseTracking(true);
        tracking->setGeometry(100, 30, 40, 20);
        child->show();
        tracking->show();
        QSignalSpy in(&f.strip, &xpKestrelTab::MouseIn);
        QSignalSpy out(&f.strip, &xpKestrelTab::MouseOut);
        const Gdi::Rect tab2 = f.strip.tabRect(2);
        // Samples two columns into tab 2 on its top row, where the hover strip is painted in
        // TabHotStripColor.
        const auto hoverStripShown = [&] {
            QImage copy = f.strip.image();
            return Gdi::DeviceContext(copy).pixel(tab2.left + 2, tab2.top) == f.strip.TabHotStripColor();
        };

        send(&f.strip, QEvent::MouseMove, QPoint(60, 40));  // the body
        send(&f.strip, QEvent::MouseMove, centre(tab2));
        QVERIFY(hoverStripShown());
        send(&f.strip, QEvent::MouseMove, centre(tab2) + QPoint(1, 0));
        // All three moves emit MouseIn, including the one over the body, not only the first.
        QCOMPARE(in.count(), 3);
        // Onto a disabled tab and an empty part of the strip: tab 2 stays hot.
        send(&f.strip, QEvent::MouseMove, centre(f.strip.tabRect(3)));
        send(&f.strip, QEvent::MouseMove, QPoint(150, 10));
        QVERIFY(hoverStripShown());
        QCOMPARE(out.count(), 0);
        // Onto a widget on the strip: the move it does not take reaches the strip.
        send(tracking, QEvent::MouseMove, QPoint(5, 5));
        QCOMPARE(out.count(), 1);
        QVERIFY(!hoverStripShown());
        // A second move over the same widget emits no further MouseOut.
        send(tracking, QEvent::MouseMove, QPoint(6, 5));
        QCOMPARE(out.count(), 1);
        // Back in, then away through the child's enter notification.
        send(&f.strip, QEvent::MouseMove, centre(tab2));
        QVERIFY(hoverStripShown());
        // Local (1, 1) on the child is (151, 31) on the strip. An enter event on a child ends the
        // hover, as the tracking widget's move did.
        QEnterEvent enter(QPointF(1, 1), QPointF(151, 31), child->mapToGlobal(QPointF(1, 1)));
        QApplication::sendEvent(child, &enter);
        QCOMPARE(out.count(), 2);
        QVERIFY(!hoverStripShown());
        // Back in, then out of the control altogether.
        send(&f.strip, QEvent::MouseMove, centre(tab2));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&f.strip, &leave);
        QCOMPARE(out.count(), 3);
        QVERIFY(!hoverStripShown());
    }

    void focusStrip()
    {
        Fixture f(QSize(200, 60));
        const Gdi::Rect tab1 = f.strip.tabRect(1);
        const auto focusStripShown = [&] {
            QImage copy = f.strip.image();
            // Samples two rows above the selected tab's top at its left column, where the focus
            // strip is drawn only while the strip has focus.
            return Gdi::DeviceContext(copy).pixel(tab1.left, tab1.top - 2) == f.strip.TabHotStripColor();
        };
        QVERIFY(!focusStripShown());
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(&f.strip, &in);
        QVERIFY(focusStripShown());
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(&f.strip, &out);
        QVERIFY(!focusStripShown());
    }

    void heldScrollTowardsTheLastTab_data()
    {
        QTest::addColumn<std::vector<int>>("widths");
        QTest::addColumn<QList<int>>("firstVisible");  // after the press, then after each step
        // Panel at 60: from tab 4 on, tabs 4 and 5 fit and the hold ends.
        QTest::newRow("until the rest fits") << std::vector{20, 20, 20, 20, 20} << QList<int>{2, 3, 4};
        // The last tab alone passes under the panel: the hold ends on it.
        QTest::newRow("last tab too wide") << std::vector{20, 20, 20, 200} << QList<int>{2, 3, 4};
    }

    void heldScrollTowardsTheLastTab()
    {
        QFETCH(std::vector<int>, widths);
        QFETCH(QList<int>, firstVisible);
        Fixture f(QSize(100, 60), widths);
        // (5, 5) is inside the right button. The press scrolls one tab at once and arms the first
        // repeat.
        send(f.strip.rightDownButton(), QEvent::MouseButtonPress, QPoint(5, 5));
        QList<int> seen{f.strip.firstVisibleTab()};
        QCOMPARE(f.clock->delay, 500);
        // The cap of 20 fires stops a hold that never ends from looping for ever, and a false
        // result from fire() ends the loop.
        for (int step = 0; step < 20 && f.clock->fire(); ++step) {
            if (f.strip.firstVisibleTab() != seen.last())
                seen << f.strip.firstVisibleTab();
            // After each step the hold is either over or re-armed at 1 ms instead of the 500 ms
            // first delay.
            QVERIFY(!f.clock->isActive() || f.clock->delay == 1);
        }
        QVERIFY(!f.clock->isActive());  // the hold has ended by itself
        QCOMPARE(seen, firstVisible);
        QCOMPARE(f.strip.lastVisibleTab(), int(widths.size()));
        // A further press with the last tab in view does nothing.
        send(f.strip.rightDownButton(), QEvent::MouseButtonRelease, QPoint(5, 5));
        send(f.strip.rightDownButton(), QEvent::MouseButtonPress, QPoint(5, 5));
        QCOMPARE(f.strip.firstVisibleTab(), firstVisible.last());
        QVERIFY(!f.clock->isActive());
    }

    void releaseEndsTheHold()
    {
        Fixture f(QSize(100, 60), {20, 20, 20, 20, 20, 20, 20});
        send(f.strip.rightDownButton(), QEvent::MouseButtonPress, QPoint(5, 5));
        // With seven 20-wide tabs, the press gives first tab 2 and this repeat gives 3, leaving
        // the next step pending.
        QVERIFY(f.clock->fire());
        QCOMPARE(f.strip.firstVisibleTab(), 3);
        send(f.strip.rightDownButton(), QEvent::MouseButtonRelease, QPoint(5, 5));
        // The release leaves the call pending. When that call runs it finds the button up, so it
        // does not scroll and arms nothing.
        QVERIFY(f.clock->fire());  // the pending step finds the button released
        QCOMPARE(f.strip.firstVisibleTab(), 3);
        QVERIFY(!f.clock->isActive());
    }

    void aClickScrollsOneTab_data()
    {
        QTest::addColumn<QString>("between");
        QTest::newRow("pointer onto a tab") << "tab";
        QTest::newRow("pointer into the body") << "body";
        QTest::newRow("focus arrives") << "focus";
    }

    void aClickScrollsOneTab()
    {
        // A repaint between the release and the first repeat must not bring the hold back.
        QFETCH(QString, between);
        Fixture f(QSize(100, 60), {20, 20, 20, 20, 20, 20});
        // A real timer replaces the fake one, so the 500 ms delay actually passes during qWait.
        // f.clock is not used after this line.
        f.strip.setRepeatClock(std::make_unique<TimerRepeatClock>());
        QVERIFY(!f.strip.scrollPanel()->isHidden());
        send(f.strip.rightDownButton(), QEvent::MouseButtonPress, QPoint(5, 5));
        send(f.strip.rightDownButton(), QEvent::MouseButtonRelease, QPoint(5, 5));
        QCOMPARE(f.strip.firstVisibleTab(), 2);
        // 100 ms is short of the first repeat's 500 ms, so the event below repaints the strip
        // while that repeat is still pending.
        QTest::qWait(100);
        if (between == "tab") {
            send(&f.strip, QEvent::MouseMove, centre(f.strip.tabRect(3)));
        } else if (between == "body") {
            send(&f.strip, QEvent::MouseMove, QPoint(50, 45));
        } else {
            QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
            QApplication::sendEvent(&f.strip, &in);
        }
        // Another 600 ms passes the first repeat, and the first tab must still be 2.
        QTest::qWait(600);
        QCOMPARE(f.strip.firstVisibleTab(), 2);
    }

    void heldScrollTowardsTheFirstTab()
    {
        Fixture f(QSize(100, 60), {20, 20, 20, 20, 20, 20, 20});
        // Each direct call of the right button's press handler scrolls one tab, taking the first
        // tab from 1 to 4. stop() then discards any repeat the calls left pending.
        for (int i = 0; i < 3; ++i)
            f.strip.pRightDown_MouseDown(0, 0, 0, 0);
        f.clock->stop();
        QCOMPARE(f.strip.firstVisibleTab(), 4);
        send(f.strip.leftUpButton(), QEvent::MouseButtonPress, QPoint(5, 5));
        QCOMPARE(f.strip.firstVisibleTab(), 3);
        QCOMPARE(f.clock->delay, 500);
        QList<int> seen;
        // Two steps reach tab 1. This hold keeps re-arming there, so every fire succeeds until the
        // release.
        for (int i = 0; i < 4; ++i) {
            QVERIFY(f.clock->fire());
            seen << f.strip.firstVisibleTab();
        }
        QCOMPARE(seen, (QList<int>{2, 1, 1, 1}));  // held at the first tab until released
        send(f.strip.leftUpButton(), QEvent::MouseButtonRelease, QPoint(5, 5));
        // After the release, the pending call runs once and arms nothing.
        QVERIFY(f.clock->fire());
        QVERIFY(!f.clock->isActive());
    }

    void pageKeysScroll()
    {
        Fixture f(QSize(100, 60), {20, 20, 20, 20, 20, 20, 20});
        // The first PageDown scrolls at once and arms a repeat, like a held scroll button.
        key(&f.strip, QEvent::KeyPress, Qt::Key_PageDown);
        QCOMPARE(f.strip.firstVisibleTab(), 2);
        // An auto-repeated press neither scrolls nor restarts the hold, so only the clock's steps
        // advance it.
        key(&f.strip, QEvent::KeyPress, Qt::Key_PageDown, true);  // the key's own repeat
        QCOMPARE(f.strip.firstVisibleTab(), 2);
        QVERIFY(f.clock->fire());
        QCOMPARE(f.strip.firstVisibleTab(), 3);
        // An auto-repeated release is ignored too, so the hold keeps stepping.
        key(&f.strip, QEvent::KeyRelease, Qt::Key_PageDown, true);
        QVERIFY(f.clock->fire());
        QCOMPARE(f.strip.firstVisibleTab(), 4);
        // After the real release, whatever fire() returns, no further step happens.
        key(&f.strip, QEvent::KeyRelease, Qt::Key_PageDown);
        f.clock->fire();
        QCOMPARE(f.strip.firstVisibleTab(), 4);
        // PageUp steps back one tab at once, and its release likewise stops the repeat.
        key(&f.strip, QEvent::KeyPress, Qt::Key_PageUp);
        QCOMPARE(f.strip.firstVisibleTab(), 3);
        key(&f.strip, QEvent::KeyRelease, Qt::Key_PageUp);
        f.clock->fire();
        QCOMPARE(f.strip.firstVisibleTab(), 3);
    }

    void losingTheFocusEndsTheHold_data()
    {
        QTest::addColumn<QString>("held");
        QTest::newRow("PageUp") << "key";
        QTest::newRow("left scroll button") << "button";
    }

    void losingTheFocusEndsTheHold()
    {
        // The release goes to whatever takes the focus; without it the hold would step on for ever.
        QFETCH(QString, held);
        Fixture f(QSize(100, 60), {20, 20, 20, 20, 20, 20, 20});
        for (int i = 0; i < 3; ++i)
            f.strip.pRightDown_MouseDown(0, 0, 0, 0);
        f.clock->stop();
        if (held == "key")
            key(&f.strip, QEvent::KeyPress, Qt::Key_PageUp);
        else
            send(f.strip.leftUpButton(), QEvent::MouseButtonPress, QPoint(5, 5));
        QCOMPARE(f.strip.firstVisibleTab(), 3);
        // After the focus loss, with no release ever sent, the fire must neither move past tab 3
        // nor re-arm.
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(&f.strip, &out);
        f.clock->fire();
        QCOMPARE(f.strip.firstVisibleTab(), 3);
        QVERIFY(!f.clock->isActive());
    }

    void everythingFitsAgain_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("the control widens") << "widen";
        QTest::newRow("tabs are deleted") << "delete";
    }

    void everythingFitsAgain()
    {
        QFETCH(QString, change);
        Fixture f(QSize(100, 60), {20, 20, 20, 20, 20});
        f.strip.pRightDown_MouseDown(0, 0, 0, 0);
        QCOMPARE(f.strip.firstVisibleTab(), 2);
        if (change == "widen") {
            // At 300 wide, five 20-wide tabs fit.
            f.strip.resize(300, 60);
        } else {
            // Two deletions leave three tabs, 60 wide, which fit in 100.
            f.strip.DeleteTab();
            f.strip.DeleteTab();
        }
        QVERIFY(f.strip.scrollPanel()->isHidden());
        QCOMPARE(f.strip.firstVisibleTab(), 1);
        // With the scroll reset, tab 1 is back at its unscrolled place, 2 from the left and 20
        // wide.
        QCOMPARE(f.strip.tabRect(1), (Gdi::Rect{2, 2, 22, 22}));
        QVERIFY(!f.clock->isActive());
    }

    // Stored tabs replace the strip's own: they show from the first one, and a scroll button
    // held over the old ones steps no further.
    void storedTabsShowFromTheFirst()
    {
        Fixture f(QSize(100, 60), {20, 20, 20, 20, 20, 20, 20});
        send(f.strip.rightDownButton(), QEvent::MouseButtonPress, QPoint(5, 5));
        QVERIFY(f.clock->fire());
        QCOMPARE(f.strip.firstVisibleTab(), 3);
        PropertyBag bag;
        // Only the tab count and the seven widths are written. Seven tabs of 20 still overflow
        // 100, so the panel stays shown while the scroll returns to tab 1.
        bag.write<qint32>("NumberOfTabs", 7);
        for (int i = 1; i <= 7; ++i)
            bag.write<qint32>(QStringLiteral("TabWidth%1").arg(i), 20);
        f.strip.ReadProperties(bag);
        QVERIFY(!f.strip.scrollPanel()->isHidden());
        QCOMPARE(f.strip.firstVisibleTab(), 1);
        QVERIFY(!f.clock->isActive());
    }

    void scrollButtonHover()
    {
        Fixture f(QSize(100, 60), {20, 20, 20, 20, 20});
        ScrollButton *right = f.strip.rightDownButton();
        const auto framed = [&] {
            QImage copy = right->image();
            // Pixel (1, 1), just inside the button's corner, shows TabHotStripColor only while the
            // pointer is over the button.
            return Gdi::DeviceContext(copy).pixel(1, 1) == f.strip.TabHotStripColor();
        };
        send(right, QEvent::MouseMove, QPoint(5, 5));
        QVERIFY(framed());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(right, &leave);
        QVERIFY(!framed());
    }
};

// QTEST_MAIN supplies main(), creating the QApplication that the widgets need, and runs each
// private slot after its _data table.
QTEST_MAIN(tst_tabstripinput)
#include "tst_tabstripinput.moc"
