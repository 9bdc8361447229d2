/*
 * Checks the browser window. The sandbox swaps in a fake browser engine factory and a scripted
 * message box, and init replaces the print dialog with a counter. The start address and the print
 * request are static members, so init clears both before each test. A window navigates the start
 * address when built and stores its place on close. Once its first page has loaded, it prints if
 * asked. Through the fake engine, the tests feed load and print results and write PDFs, then read
 * back the settings, the files and the messages shown.
 */
#include "platform/settingsstore.h"
#include "platform/wholefile.h"
#include "support/faultyfolder.h"
#include "support/programsandbox.h"
#include "support/scriptedmessagebox.h"
#include "support/fakebrowserengine.h"
#include "windows/frmWeb.h"
#include "windows/showbrowserpage.h"
#include "app/forms.h"

#include <QPrinter>
#include <QTest>

#include <optional>

class tst_frmWeb : public QObject {
    Q_OBJECT

    std::optional<ProgramSandbox<FakeBrowserEngineFactory, ScriptedMessageBox>> m_sandbox;
    // Number of print dialogs shown; init resets it to zero.
    int m_prompts = 0;
    // What the replaced print dialog answers: true stands for the user confirming the print.
    bool m_answer = true;
    // Set at each prompt: true when the print request was already cleared before the dialog came
    // up.
    bool m_latchClearedBeforePrompt = false;

    static QString setting(const char *key)
    {
        // Falls back to "absent", so a test can tell a key that was never written from one written
        // empty.
        return SettingsStore::GetSetting(QStringLiteral("Settings"), QLatin1String(key), QStringLiteral("absent"));
    }

private Q_SLOTS:
    void init()
    {
        m_sandbox.emplace();
        m_prompts = 0;
        m_answer = true;
        // Replaces the print dialog: counts each prompt, records whether ifPrint was cleared by
        // then, and answers m_answer.
        frmWeb::setPrintPrompt([this](QPrinter &, QWidget *) {
            ++m_prompts;
            m_latchClearedBeforePrompt = !frmWeb::ifPrint;
            return m_answer;
        });
        frmWeb::StartURL.clear();
        frmWeb::ifPrint = false;
    }
    void cleanup() { m_sandbox.reset(); }

    // Building the window navigates the start address once; an empty address navigates nothing at
    // all.
    void navigatesStartUrlAtLoad_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QStringList>("navigated");
        QTest::newRow("local page") << "/opt/velquin/hard.htm" << QStringList{"/opt/velquin/hard.htm"};
        QTest::newRow("web address") << "https://example.org/update/velquin/"
                                     << QStringList{"https://example.org/update/velquin/"};
        QTest::newRow("empty browser") << "" << QStringList{};
    }
    void navigatesStartUrlAtLoad()
    {
        QFETCH(QString, url);
        QFETCH(QStringList, navigated);
        frmWeb::StartURL = url;
        auto window = std::make_unique<frmWeb>();
        QCOMPARE(m_sandbox->fake<FakeBrowserEngineFactory>().last->addresses, navigated);
        QCOMPARE(window->windowTitle(), QStringLiteral("Velquin"));
        // The title starts as "Velquin" and then follows the page's title as the engine reports
        // it.
        m_sandbox->fake<FakeBrowserEngineFactory>().last->titleChanged(QStringLiteral("硬件资料"));
        QCOMPARE(window->windowTitle(), QStringLiteral("硬件资料"));
        window->close();
        QCOMPARE(frmWeb::StartURL, url); // kept for the next load
    }

    void placementIsKeptBetweenLoads()
    {
        auto first = std::make_unique<frmWeb>();
        QCOMPARE(first->size(), QSize(521, 400)); // 7815 x 6000 twips
        first->show();
        QVERIFY(QTest::qWaitForWindowExposed(first.get()));
        first->move(120, 90);
        first->resize(600, 450);
        first->close();
        // Placement is stored in twips, 15 per pixel here: left 120 → 1800, top 90 → 1350, width
        // 600 → 9000, height 450 → 6750; the default 521 x 400 is 7815 x 6000 twips divided by 15.
        QCOMPARE(setting("MainLeft"), QStringLiteral("1800"));
        QCOMPARE(setting("MainTop"), QStringLiteral("1350"));
        QCOMPARE(setting("MainWidth"), QStringLiteral("9000"));
        QCOMPARE(setting("MainHeight"), QStringLiteral("6750"));

        // The next window reads the stored values back and takes the place the first one had.
        auto second = std::make_unique<frmWeb>();
        QCOMPARE(second->pos(), QPoint(120, 90));
        QCOMPARE(second->size(), QSize(600, 450));
        second->close();
    }

    void storedPlaceAtTheScreenCornerIsKept()
    {
        // A maximised window stores its bounds, which start at the corner: the next load must
        // still ask for that place rather than leave the window to the system's placement.
        SettingsStore::SaveSetting(QStringLiteral("Settings"), QStringLiteral("MainLeft"), QStringLiteral("0"));
        SettingsStore::SaveSetting(QStringLiteral("Settings"), QStringLiteral("MainTop"), QStringLiteral("0"));
        auto window = std::make_unique<frmWeb>();
        QCOMPARE(window->pos(), QPoint(0, 0));
        // WA_Moved is set by an explicit move, so it shows the stored 0,0 was applied rather than
        // skipped as if nothing were stored.
        QVERIFY(window->testAttribute(Qt::WA_Moved));
        window->close();

        // With the settings file gone there is no stored place, and no move is made.
        QFile::remove(SettingsStore::filePath());
        auto unplaced = std::make_unique<frmWeb>();
        QVERIFY(!unplaced->testAttribute(Qt::WA_Moved)); // no stored place: the system places it
        unplaced->close();
    }

    // A close while minimised writes nothing: MainLeft keeps its stored 300, and MainWidth, never
    // written, stays absent.
    void minimisedCloseKeepsStoredPlace()
    {
        SettingsStore::SaveSetting(QStringLiteral("Settings"), QStringLiteral("MainLeft"), QStringLiteral("300"));
        auto window = std::make_unique<frmWeb>();
        window->show();
        window->showMinimized();
        QTRY_VERIFY(window->isMinimized());
        window->close();
        QCOMPARE(setting("MainLeft"), QStringLiteral("300"));
        QCOMPARE(setting("MainWidth"), QStringLiteral("absent"));
    }

    // "wide" is not a number, so the width keeps its default of 521; the height 4500 twips becomes
    // 4500 / 15 = 300 pixels.
    void storedValueThatIsNotANumberKeepsCurrent()
    {
        SettingsStore::SaveSetting(QStringLiteral("Settings"), QStringLiteral("MainWidth"), QStringLiteral("wide"));
        SettingsStore::SaveSetting(QStringLiteral("Settings"), QStringLiteral("MainHeight"), QStringLiteral("4500"));
        auto window = std::make_unique<frmWeb>();
        QCOMPARE(window->size(), QSize(521, 300));
        window->close();
    }

    // Rows: print requested, the first load's result, the dialog's answer, and then the expected
    // prompts and printed pages. Only a requested print after a successful first load prompts, and
    // printing needs the user's yes.
    void printsOnceAfterFirstLoad_data()
    {
        QTest::addColumn<bool>("requested");
        QTest::addColumn<bool>("firstLoadOk");
        QTest::addColumn<bool>("userPrints");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<int>("prints");
        QTest::newRow("printed once") << true << true << true << 1 << 1;
        QTest::newRow("dialog cancelled") << true << true << false << 1 << 0;
        QTest::newRow("first load failed") << true << false << true << 0 << 0;
        QTest::newRow("not requested") << false << true << true << 0 << 0;
    }
    void printsOnceAfterFirstLoad()
    {
        QFETCH(bool, requested);
        QFETCH(bool, firstLoadOk);
        QFETCH(bool, userPrints);
        QFETCH(int, prompts);
        QFETCH(int, prints);
        m_answer = userPrints;
        frmWeb::StartURL = QStringLiteral("/tmp/temp.htm");
        frmWeb::ifPrint = requested;
        auto window = std::make_unique<frmWeb>();
        FakeBrowserEngine *engine = m_sandbox->fake<FakeBrowserEngineFactory>().last;
        engine->loadFinished(firstLoadOk);
        // The request is cleared after the first load in every row, including a failed load, so a
        // later load cannot print.
        QVERIFY(!frmWeb::ifPrint);
        // The user follows a link: the request does not carry over to that page.
        engine->loadFinished(true);
        engine->loadFinished(true);
        QCOMPARE(m_prompts, prompts);
        QCOMPARE(engine->printers.size(), prints);
        // The request must already be cleared when the dialog comes up, not only afterwards.
        if (prompts)
            QVERIFY(m_latchClearedBeforePrompt);
        window->close();
    }

    // The engine's PDF of a printed page goes to its file whole: written, it is all there; when
    // the file cannot be written, the user's old file stays as it was and a message says why.
    void aPrintedPdfIsWrittenWhole()
    {
        auto window = std::make_unique<frmWeb>();
        FakeBrowserEngine *engine = m_sandbox->fake<FakeBrowserEngineFactory>().last;
        QVERIFY(engine->writePdf);
        // A 200,000-byte document makes a partial write show up as a shorter file on read-back.
        const QString pdf = m_sandbox->path(QStringLiteral("配置单.pdf"));
        const QByteArray document = "%PDF-1.4\n" + QByteArray(200000, 'p');
        QVERIFY(engine->writePdf(pdf, document));
        QCOMPARE(WholeFile::read(pdf), std::optional<QByteArray>(document));
        QVERIFY(m_sandbox->fake<ScriptedMessageBox>().shown.isEmpty());
        window->close();
    }

    // Each row gives a fault for the folder and the reason text expected in the message.
    void aPdfThatCannotBeWrittenKeepsTheOldFile_data() { addFaultRows(); }
    void aPdfThatCannotBeWrittenKeepsTheOldFile()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, reason);
        auto window = std::make_unique<frmWeb>();
        const QByteArray old = "%PDF-1.4 the user's own";
        FaultyFolder folder(fault, QStringLiteral("配置单.pdf"), old);
        if (!folder.available())
            QSKIP("this fault needs root (a mount or another user)");
        FakeBrowserEngine *engine = m_sandbox->fake<FakeBrowserEngineFactory>().last;
        const bool written = engine->writePdf(folder.filePath(), "%PDF-1.4\n" + QByteArray(200000, 'p'));
        folder.release();
        QVERIFY(!written);
        // With a vanished folder there is no old file left to compare, so only the other faults
        // check that the old bytes are unchanged.
        if (fault != Fault::VanishedFolder)
            QCOMPARE(folder.bytes(), std::optional<QByteArray>(old));
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown.size(), 1);
        // Exactly one exclamation message names the file and, after it, the row's reason.
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown[0].text,
                 QStringLiteral("无法保存打印的 PDF 文件：%1\n原因：%2。").arg(folder.filePath(), reason));
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown[0].icon, MessageIcon::Exclamation);
        window->close();
    }

    // A print that came to nothing is told: the printer's print failed, or the engine made no PDF
    // (the file is then left as it was). One that went through says nothing.
    void aFailedPrintIsTold_data()
    {
        QTest::addColumn<bool>("toPdf");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        // Rows: whether the PDF path or the printer is used, the result, and the expected message,
        // empty when nothing should be shown.
        QTest::newRow("printer printed") << false << true << QString();
        QTest::newRow("printer failed") << false << false << QStringLiteral("无法打印此页：打印没有完成。\n请检查打印机后再打印一次。");
        QTest::newRow("no PDF made") << true << false
                                     << QStringLiteral("无法保存打印的 PDF 文件：%1\n原因：浏览器组件没有生成 PDF 内容。");
    }
    void aFailedPrintIsTold()
    {
        QFETCH(bool, toPdf);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        auto window = std::make_unique<frmWeb>();
        FakeBrowserEngine *engine = m_sandbox->fake<FakeBrowserEngineFactory>().last;
        const QString pdf = m_sandbox->path(QStringLiteral("配置单.pdf"));
        const QByteArray old = "%PDF-1.4 the user's own";
        // An existing file is written first so every row can show it is left untouched; an empty
        // PDF is refused, not written.
        QVERIFY(WholeFile::write(pdf, old));
        if (toPdf) {
            QVERIFY(engine->writePdf);
            QVERIFY(!engine->writePdf(pdf, QByteArray()));
        } else {
            QVERIFY(engine->printFinished);
            engine->printFinished(ok);
        }
        QCOMPARE(WholeFile::read(pdf), std::optional<QByteArray>(old));
        const QList<ScriptedMessageBox::Shown> &shown = m_sandbox->fake<ScriptedMessageBox>().shown;
        // One message when a failure is expected, none when the print went through.
        QCOMPARE(shown.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(shown[0].text, message.arg(pdf));
            QCOMPARE(shown[0].icon, MessageIcon::Exclamation);
        }
        window->close();
    }

    void showBrowserPageLoadsAfresh()
    {
        ShowBrowserPage(QStringLiteral("/opt/velquin/hard.htm"));
        frmWeb *first = &Forms::get<frmWeb>();
        QVERIFY(first->isVisible());
        first->move(200, 100);
        ShowBrowserPage(QStringLiteral("/opt/velquin/whatsnew.htm"));
        const FakeBrowserEngineFactory &engines = m_sandbox->fake<FakeBrowserEngineFactory>();
        // The second page builds a new window with a new engine, which navigates only the new
        // address; the position set on the first window comes back through the settings its unload
        // wrote.
        QCOMPARE(engines.created, 2);
        QCOMPARE(engines.last->addresses, QStringList{QStringLiteral("/opt/velquin/whatsnew.htm")});
        QCOMPARE(Forms::get<frmWeb>().pos(), QPoint(200, 100)); // stored by the unload, read back
        Forms::unload<frmWeb>();
    }

    void pendingPrintIsDroppedByTheNextPage()
    {
        // Asking for a print sets the static request, which waits for the page's first load.
        PrintBrowserPage(QStringLiteral("/tmp/temp.htm"));
        QVERIFY(frmWeb::ifPrint);
        // The report never finished loading; the user opens another page.
        ShowBrowserPage(QStringLiteral("/opt/velquin/bj.htm"));
        // Showing another page clears the pending request, so that page's load neither prompts nor
        // prints.
        QVERIFY(!frmWeb::ifPrint);
        m_sandbox->fake<FakeBrowserEngineFactory>().last->loadFinished(true);
        QCOMPARE(m_prompts, 0);
        QVERIFY(m_sandbox->fake<FakeBrowserEngineFactory>().last->printers.isEmpty());

        // A fresh request after that still prints once, as usual.
        PrintBrowserPage(QStringLiteral("/tmp/temp.htm"));
        m_sandbox->fake<FakeBrowserEngineFactory>().last->loadFinished(true);
        QCOMPARE(m_prompts, 1);
        QCOMPARE(m_sandbox->fake<FakeBrowserEngineFactory>().last->printers.size(), 1);
        Forms::unload<frmWeb>();
    }
};

QTEST_MAIN(tst_frmWeb)
#include "tst_frmWeb.moc"
