/*
 * Checks WindowHook, which takes events sent to the windows it hooks and calls one callback with a
 * flag telling whether the call comes before or after the window's own handling. Each hooked
 * window has a record holding a Before table and an After table of event types, filled by
 * addMessage; a callback that sets handled in the before call keeps both the window's handling and
 * the after call from running. Removed entries leave a zero that a later add fills, and EveryEvent
 * matches any type and makes the count read -1. Unhooking one window, unhookAll, or destroying the
 * hook returns windows to their plain handling.
 */
#include "controls/button/windowhook.h"

#include <QEvent>
#include <QTest>
#include <QWidget>

// A window that counts what its own handling saw.
class CountingWidget : public QWidget {
public:
    // Type of each event that reached the window's own handling, in arrival order.
    QList<int> seen;

protected:
    bool event(QEvent *event) override
    {
        seen.append(int(event->type()));
        return QWidget::event(event);
    }
};

class tst_windowhook : public QObject {
    Q_OBJECT

    struct Call {
        bool before;
        int type;
        // Read at call time, so a before call records 0 and an after call 1 for the single event
        // sent.
        int windowSeenBefore; // how many events the window had handled at the call
    };

    // sendEvent delivers synchronously, so both callback calls and the window's handling are over
    // when it returns.
    static void send(QWidget *w, QEvent::Type type)
    {
        QEvent e(type);
        QCoreApplication::sendEvent(w, &e);
    }

private Q_SLOTS:
    void beforeAndAfterTables_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<bool>>("calls"); // `before` of each call, in order
        QTest::newRow("after") << int(WindowHook::After) << int(QEvent::User) << QList<bool>{false};
        QTest::newRow("before") << int(WindowHook::Before) << int(QEvent::User) << QList<bool>{true};
        QTest::newRow("both") << int(WindowHook::Before | WindowHook::After) << int(QEvent::User)
                              << QList<bool>{true, false};
        // EveryEvent in the After table matches the User event as a listed type would.
        QTest::newRow("every event, after") << int(WindowHook::After) << int(WindowHook::EveryEvent)
                                            << QList<bool>{false};
        // Only User + 1 is listed and User is sent, so no call is expected.
        QTest::newRow("other event") << int(WindowHook::After) << int(QEvent::User + 1) << QList<bool>{};
    }
    void beforeAndAfterTables()
    {
        QFETCH(int, flags);
        QFETCH(int, type);
        QFETCH(QList<bool>, calls);
        CountingWidget w;
        QList<Call> got;
        WindowHook hook([&](bool before, bool &, bool &, QWidget *window, QEvent *e) {
            QCOMPARE(window, &w);
            // Each call records its flag, its event type and how far the window's own handling had
            // got.
            got.append({before, int(e->type()), int(w.seen.count(int(QEvent::User)))});
        });
        hook.hookWindow(&w);
        hook.addMessage(&w, type, flags);
        send(&w, QEvent::User);
        QCOMPARE(w.seen.count(int(QEvent::User)), 1); // the window's own handling ran once
        QCOMPARE(got.size(), calls.size());
        for (int i = 0; i < calls.size(); ++i) {
            QCOMPARE(got[i].before, calls[i]);
            QCOMPARE(got[i].type, int(QEvent::User));
            QCOMPARE(got[i].windowSeenBefore, calls[i] ? 0 : 1);
        }
    }

    // A before call that sets handled stops everything after it.
    void handledBeforeStopsWindowAndAfterCall()
    {
        CountingWidget w;
        int afterCalls = 0;
        WindowHook hook([&](bool before, bool &handled, bool &, QWidget *, QEvent *) {
            if (before)
                handled = true;
            else
                ++afterCalls;
        });
        hook.hookWindow(&w);
        hook.addMessage(&w, QEvent::User, WindowHook::Before | WindowHook::After);
        send(&w, QEvent::User);
        // The window never saw the event, and the after call never came although After was asked
        // for.
        QCOMPARE(w.seen.count(int(QEvent::User)), 0);
        QCOMPARE(afterCalls, 0);
    }

    void tableEntriesAreKeptAndReused()
    {
        QWidget w;
        WindowHook hook([](bool, bool &, bool &, QWidget *, QEvent *) {});
        QCOMPARE(hook.hookWindow(&w), 0);
        // Hooking a window already hooked returns the same record index rather than a second
        // record.
        QCOMPARE(hook.hookWindow(&w), 0); // hooked once
        hook.addMessage(&w, 10, WindowHook::After);
        hook.addMessage(&w, 11, WindowHook::After);
        // Adding a type the table already holds leaves it unchanged.
        hook.addMessage(&w, 10, WindowHook::After); // already there: nothing changes
        QCOMPARE(hook.table(&w, WindowHook::After), (QList<int>{10, 11}));
        QCOMPARE(hook.count(&w, WindowHook::After), 2);
        hook.removeMessage(&w, 10, WindowHook::After);
        // Removing writes a zero into the slot, so the table keeps its length and count still
        // reads 2.
        QCOMPARE(hook.table(&w, WindowHook::After), (QList<int>{0, 11}));
        QCOMPARE(hook.count(&w, WindowHook::After), 2);
        // The new type goes into the zeroed slot, not onto the end.
        hook.addMessage(&w, 12, WindowHook::After); // takes the freed place
        QCOMPARE(hook.table(&w, WindowHook::After), (QList<int>{12, 11}));
        QCOMPARE(hook.count(&w, WindowHook::Before), 0);
        hook.addMessage(&w, WindowHook::EveryEvent, WindowHook::Before);
        // With EveryEvent in the table, count reads -1; removing it gives 0 again.
        QCOMPARE(hook.count(&w, WindowHook::Before), -1);
        hook.removeMessage(&w, WindowHook::EveryEvent, WindowHook::Before);
        QCOMPARE(hook.count(&w, WindowHook::Before), 0);
    }

    void unhookingRestoresTheWindow()
    {
        CountingWidget a, b;
        int calls = 0;
        WindowHook hook([&](bool, bool &handled, bool &, QWidget *, QEvent *) {
            ++calls;
            handled = true;
        });
        QCOMPARE(hook.hookWindow(&a), 0);
        // A second window gets the next record, index 1.
        QCOMPARE(hook.hookWindow(&b), 1);
        hook.addMessage(&a, QEvent::User, WindowHook::Before);
        hook.addMessage(&b, QEvent::User, WindowHook::Before);
        hook.unhookWindow(&a);
        QVERIFY(!hook.isHooked(&a));
        send(&a, QEvent::User);
        QCOMPARE(a.seen.count(int(QEvent::User)), 1);
        QCOMPARE(calls, 0);
        // The freed record 0 is handed out again, and its Before table comes back empty.
        QCOMPARE(hook.hookWindow(&a), 0); // the free record is used again
        QCOMPARE(hook.count(&a, WindowHook::Before), 0);
        // unhookAll also lets go of b: the event reaches b and the callback still has 0 calls.
        hook.unhookAll();
        send(&b, QEvent::User);
        QCOMPARE(b.seen.count(int(QEvent::User)), 1);
        QCOMPARE(calls, 0);
    }

    // The control ends: every window it hooked behaves as if never hooked.
    void endingTheHookUnhooks()
    {
        CountingWidget w;
        auto hook = std::make_unique<WindowHook>([](bool, bool &handled, bool &, QWidget *, QEvent *) { handled = true; });
        hook->hookWindow(&w);
        hook->addMessage(&w, WindowHook::EveryEvent, WindowHook::Before);
        send(&w, QEvent::User);
        QCOMPARE(w.seen.count(int(QEvent::User)), 0);
        // Destroying the hook unhooks w, so the event blocked before now reaches the window.
        hook.reset();
        send(&w, QEvent::User);
        QCOMPARE(w.seen.count(int(QEvent::User)), 1);
    }

    void aWindowMayEndWhileHooked()
    {
        auto *w = new QWidget;
        WindowHook hook([](bool, bool &, bool &, QWidget *, QEvent *) {});
        hook.hookWindow(w);
        hook.addMessage(w, WindowHook::EveryEvent, WindowHook::After);
        // The window is gone before unhookAll; the hook must still finish and report the pointer
        // as not hooked.
        delete w;
        hook.unhookAll();
        QVERIFY(!hook.isHooked(w));
    }
};

QTEST_MAIN(tst_windowhook)
#include "tst_windowhook.moc"
