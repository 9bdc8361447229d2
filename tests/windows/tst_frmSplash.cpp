/*
 * Checks the startup splash window. Each test runs in a fresh sandbox; cleanup deletes the splash
 * and the two forms it can open, if they were loaded, before the sandbox is dropped. The tests
 * cover what the labels show and the window's size and timer, and which form follows each way of
 * dismissing the splash. They also check that some input leaves it open, and that the about-box
 * use of the same form opens nothing after it.
 */
#include "app/forms.h"
#include "designer/frmDIY.h"
#include "platform/settingsstore.h"
#include "support/programsandbox.h"
#include "windows/aboutbox.h"
#include "windows/frmMain.h"
#include "windows/frmSplash.h"

#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QTimer>

#include <optional>

class tst_frmSplash : public QObject {
    Q_OBJECT

    std::optional<ProgramSandbox<>> m_sandbox;

    // Deletes a form only if it is already loaded, so cleanup leaves alone any form a test never
    // opened.
    template <class W>
    static void drop()
    {
        if (Forms::isLoaded<W>())
            delete &Forms::get<W>();
    }

    static frmSplash &showSplash()
    {
        frmSplash &splash = Forms::get<frmSplash>();
        splash.show();
        return splash;
    }

private Q_SLOTS:
    void init() { m_sandbox.emplace(); }

    void cleanup()
    {
        drop<frmSplash>();
        drop<frmDIY>();
        drop<frmMain>();
        m_sandbox.reset();
    }

    void labels()
    {
        // The data-version label reads this file's modification time, so the test writes an empty
        // price.nte and sets that time to a known date.
        QFile price(m_sandbox->path("price.nte"));
        QVERIFY(price.open(QIODevice::WriteOnly));
        const QDateTime modified(QDate(2006, 3, 9), QTime(14, 30));
        QVERIFY(price.setFileTime(modified, QFileDevice::FileModificationTime));
        price.close();
        frmSplash &splash = showSplash();
        QCOMPARE(splash.lblVersion()->text(), QStringLiteral("版本 7.0.2143"));
        QCOMPARE(splash.lblVersion()->pos(), QPoint(184, 156));
        // The caption is followed by the file's date in the system locale's short format; missing
        // file leaves the caption alone (next test).
        QCOMPARE(splash.lblDataVer()->text(),
                 QStringLiteral("资料版本：") + QLocale::system().toString(modified.date(), QLocale::ShortFormat));
        QCOMPARE(splash.size(), QSize(426, 224));
        QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(splash.Timer1()->isActive());
        QCOMPARE(splash.Timer1()->interval(), 1500);
    }

    void missingPriceListKeepsTheCaption()
    {
        QCOMPARE(showSplash().lblDataVer()->text(), QStringLiteral("资料版本："));
    }

    // The ShowDIYForm value decides the next form: " 1" and "1" lead to the designer, "" and " 0"
    // to the start window, with or without a leading space.
    void dismissalLeadsOn_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("showDIYForm");
        QTest::addColumn<bool>("designer");
        QTest::newRow("key, designer") << "key" << " 1" << true;
        QTest::newRow("Esc, start window") << "escape" << "" << false;
        QTest::newRow("click, start window") << "click" << " 0" << false;
        // No input in this row: the splash closes by its 1500 ms timer, which the 3000 ms wait
        // below covers.
        QTest::newRow("timer, designer") << "timer" << "1" << true;
    }
    void dismissalLeadsOn()
    {
        QFETCH(QString, how);
        QFETCH(QString, showDIYForm);
        QFETCH(bool, designer);
        SettingsStore::SaveSetting("Settings", "ShowDIYForm", showDIYForm);
        frmSplash &splash = showSplash();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        if (how == "key")
            QTest::keyClick(&splash, Qt::Key_A);
        else if (how == "escape")
            QTest::keyClick(&splash, Qt::Key_Escape);
        else if (how == "click")
            QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(10, 200));
        // Closing the splash unloads it, so waiting for isLoaded to turn false covers the key, the
        // click and the timer alike.
        QTRY_VERIFY_WITH_TIMEOUT(!Forms::isLoaded<frmSplash>(), 3000);
        QCOMPARE(Forms::isLoaded<frmDIY>() && Forms::get<frmDIY>().isVisible(), designer);
        QCOMPARE(Forms::isLoaded<frmMain>() && Forms::get<frmMain>().isVisible(), !designer);
    }

    // Unlike the key A in dismissalLeadsOn, an arrow key, F5 or a click on a label keeps the
    // splash and opens no other form.
    void arrowKeysAndLabelClicksDoNothing()
    {
        frmSplash &splash = showSplash();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QTest::keyClick(&splash, Qt::Key_Down);
        QTest::keyClick(&splash, Qt::Key_F5);
        QTest::mouseClick(splash.lblVersion(), Qt::LeftButton);
        QVERIFY(Forms::isLoaded<frmSplash>());
        QVERIFY(!Forms::isLoaded<frmDIY>() && !Forms::isLoaded<frmMain>());
    }

    void aboutUseOpensNothing()
    {
        bool timerOff = false;
        // Scheduled before ShowAboutBox because that call is expected to return only after the box
        // closes; the check must run inside its modal loop. The box must be modal and visible with
        // its timer stopped, and Space then closes it.
        QTimer::singleShot(50, [&timerOff] {
            frmSplash &about = Forms::get<frmSplash>();
            timerOff = about.isModal() && about.isVisible() && !about.Timer1()->isActive();
            QTest::keyClick(&about, Qt::Key_Space);
        });
        ShowAboutBox(nullptr);
        QVERIFY(timerOff);
        QVERIFY(!Forms::isLoaded<frmSplash>());
        QVERIFY(!Forms::isLoaded<frmDIY>() && !Forms::isLoaded<frmMain>());
    }
};

QTEST_MAIN(tst_frmSplash)
#include "tst_frmSplash.moc"
