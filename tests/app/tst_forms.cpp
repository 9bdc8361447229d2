/*
 * Tests Forms, which keeps at most one live window per type. get<T> creates the window on first
 * use without showing it and returns the same object afterwards; isLoaded<T> tells whether one
 * exists. unload<T> closes the window, and the test shows its deletion is deferred until
 * deferred-delete events are processed. A window that refuses to close stays loaded. A window that
 * closes by itself, including a modal dialog ended with close, stops counting as loaded.
 */
#include "app/forms.h"

#include <QCloseEvent>
#include <QDialog>
#include <QTest>
#include <QTimer>

namespace {

// Counts SampleWindow constructions so tests can tell a reused window from a new one.
int g_created = 0;
bool g_refuseClose = false;

class SampleWindow : public QWidget {
public:
    SampleWindow() { ++g_created; }

protected:
    // Accepting or ignoring the event is what decides whether a close, and therefore unload,
    // succeeds.
    void closeEvent(QCloseEvent *event) override { event->setAccepted(!g_refuseClose); }
};

// A plain QDialog, so that a modal dialog run with exec can be tested.
class SampleDialog : public QDialog {
};

} // namespace

class tst_forms : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Cleared before unloading, or a window left refusing by the previous test would make this
        // unload fail.
        g_refuseClose = false;
        Forms::unload<SampleWindow>();
        // Flushes the deferred deletion so the old window is gone before the next test, and only
        // then is the counter reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_created = 0;
    }

    void firstUseLoadsWithoutShowing()
    {
        QVERIFY(!Forms::isLoaded<SampleWindow>());
        SampleWindow &window = Forms::get<SampleWindow>();
        QVERIFY(Forms::isLoaded<SampleWindow>());
        QVERIFY(!window.isVisible());
        QCOMPARE(&Forms::get<SampleWindow>(), &window);
        QCOMPARE(g_created, 1);
    }

    void unloadDestroysAndTheNextUseStartsAfresh()
    {
        QPointer<SampleWindow> first = &Forms::get<SampleWindow>();
        first->show();
        QVERIFY(Forms::unload<SampleWindow>());
        QVERIFY(!Forms::isLoaded<SampleWindow>());
        // The pointer is still valid here because deletion waits for the posted DeferredDelete
        // event.
        QVERIFY(!first->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        Forms::get<SampleWindow>();
        QCOMPARE(g_created, 2);
    }

    void unloadOfAWindowNotLoadedDoesNothing()
    {
        QVERIFY(Forms::unload<SampleWindow>());
        QCOMPARE(g_created, 0);
    }

    void aRefusedCloseKeepsTheWindow()
    {
        SampleWindow &window = Forms::get<SampleWindow>();
        window.show();
        g_refuseClose = true;
        QVERIFY(!Forms::unload<SampleWindow>());
        QVERIFY(Forms::isLoaded<SampleWindow>());
        QVERIFY(window.isVisible());
    }

    void closingByItselfUnloads()
    {
        SampleWindow &window = Forms::get<SampleWindow>();
        window.show();
        window.close();
        QVERIFY(!Forms::isLoaded<SampleWindow>());
    }

    void aModalDialogStaysLoadedWhileShownAndUnloadsWhenClosed()
    {
        SampleDialog &dialog = Forms::get<SampleDialog>();
        bool loadedWhileShown = false;
        // A zero-delay timer fires inside the event loop that exec starts, while the dialog is
        // shown.
        QTimer::singleShot(0, &dialog, [&] {
            loadedWhileShown = Forms::isLoaded<SampleDialog>() && dialog.isVisible();
            dialog.close();
        });
        dialog.exec();
        QVERIFY(loadedWhileShown);
        QVERIFY(!Forms::isLoaded<SampleDialog>());
    }
};

// Uses the widget-capable test main, since these tests create and show windows.
QTEST_MAIN(tst_forms)
#include "tst_forms.moc"
