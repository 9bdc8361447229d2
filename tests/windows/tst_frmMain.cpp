/*
 * Drives the start window through Qt Test. Each test slot runs between init and cleanup. init
 * builds a fresh sandbox of scripted fakes and shows a new frmMain; cleanup unloads the other
 * windows and tears both down. Tests script the fakes' answers (message boxes, file dialogs)
 * before acting, then read back what was shown, opened or ended. Data-driven slots pair a _data
 * table with a slot that fetches its columns. Pointer tests check tile colours by grabbing each
 * tile and sampling one pixel. Window tests check which browser page or window a click produced.
 */
#include "app/forms.h"
#include "controls/button/skinbutton.h"
#include "controls/xbutton/XButton.h"
#include "designer/frmDIY.h"
#include "support/scriptedfiledialog.h"
#include "platform/textfile.h"
#include "support/programsandbox.h"
#include "support/recordingprogramend.h"
#include "support/scriptedmessagebox.h"
#include "platform/settingsstore.h"
#include "support/recordingshellopen.h"
#include "support/scopedfake.h"
#include "support/fakebrowserengine.h"
#include "windows/frmMain.h"
#include "windows/frmPrice.h"
#include "windows/frmWiz.h"
#include "windows/openedwindow.h"
#include "windows/frmSplash.h"
#include "windows/frmWeb.h"
#include "windows/pagecommands.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <optional>

namespace {

// Background colour of a tile with no pointer over it; every tile must show it right after init.
const QRgb rest = qRgb(224, 240, 240);
// Background of the one tile whose surface the pointer is over, as tileHighlight checks.
const QRgb lit = qRgb(192, 255, 192);

} // namespace

// Qt Test runs the private slots in declaration order, with init before and cleanup after each
// one.
class tst_frmMain : public QObject {
    Q_OBJECT

    std::optional<ProgramSandbox<ScriptedMessageBox, RecordingProgramEnd, RecordingShellOpen, FakeBrowserEngineFactory,
                                 ScriptedFileDialog>>
        m_sandbox;
    // Reset in cleanup before m_sandbox, so the window is destroyed while the sandbox's fakes
    // still exist.
    std::unique_ptr<frmMain> m_window;

    // A designer showing a.VQC with its first price changed to 999.
    void modifiedDesigner()
    {
        // The file stays the designer's UseFile when openTile declines to open another, so that
        // branch compares against this same path.
        const QString file = m_sandbox->path(QStringLiteral("a.VQC"));
        // One pipe-separated line whose last field, 100, is the first price; the steps below
        // overwrite it with 999, the value later tests look for to tell that the unsaved edit
        // survived.
        QVERIFY(TextFile::writeWhole(file, QStringLiteral("Intel|i5|一年|1|100")));
        // A failing QVERIFY in this helper returns only from the helper; the calling test carries
        // on and fails on its own later checks.
        QVERIFY(Forms::get<frmDIY>().openFile(file));
        Forms::get<frmDIY>().show();
        // Editing a price after the file has loaded is what leaves the designer with unsaved
        // changes, so IfSave reads true afterwards.
        Forms::get<frmDIY>().txtPrice(0)->setText(QStringLiteral("999"));
    }

    // The colour a tile shows where neither its icon nor its button lies.
    QRgb shownColor(int tile)
    {
        // Pixel (2, 2) lies left of and above the icon, which layout places at (12, 4) with size
        // 36×36, so only the tile's background shows there.
        return m_window->picTools(tile)->grab().toImage().pixel(2, 2);
    }
    // Moves the pointer to a point of `widget` (a tile's surface: left of its icon).
    void moveOver(QWidget *widget, QPoint at = QPoint(4, 4))
    {
        // processEvents lets the window handle the move before the caller samples colours; without
        // it the grab could show the state before the move.
        QTest::mouseMove(widget, at);
        QCoreApplication::processEvents();
    }
    // The page the browser window shows, "" when it is not loaded.
    static QString browserPage() { return Forms::isLoaded<frmWeb>() ? frmWeb::StartURL : QString(); }

private Q_SLOTS:
    // Emplaced before the window is built, so the window is created with the fakes already in
    // place.
    void init()
    {
        m_sandbox.emplace();
        m_window = std::make_unique<frmMain>();
        m_window->show();
        // Grabs and pointer moves need a mapped, painted window.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        // Scripts No for any question raised while unloading, so a designer left with unsaved
        // edits is closed without saving.
        m_sandbox->fake<ScriptedMessageBox>().answers = {MessageAnswer::No};
        Forms::unload<frmDIY>();
        Forms::unload<frmWeb>();
        Forms::unload<frmPrice>();
        Forms::unload<frmWiz>();
        // Flushes the deletions posted while unloading, so those windows are destroyed now rather
        // than in the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Window first, then sandbox, the reverse of the order init builds them in.
        m_window.reset();
        m_sandbox.reset();
    }

    void layout()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Velquin V7.0"));
        const QStringList captions = {"新建配置", "硬件资料", "向导设计", "硬件推荐",
                                      "打开文件", "配置推荐", "硬件价格", "设置中心"};
        // captions holds eight entries; a TileCount above eight would index past it.
        for (int i = 0; i < frmMain::TileCount; ++i) {
            QCOMPARE(m_window->toolButton(i)->Caption(), captions[i]);
            QCOMPARE(m_window->picTools(i)->accessibleName(), captions[i]);
            QCOMPARE(m_window->picTools(i)->size(), QSize(205, 45));
            QCOMPARE(m_window->imgTools(i)->geometry(), QRect(12, 4, 36, 36));
            const QPixmap icon = m_window->imgTools(i)->pixmap();
            QVERIFY(!icon.isNull());
            // deviceIndependentSize divides out the device pixel ratio, so the icon must be 36×36
            // logical pixels at any screen scale.
            QCOMPARE(icon.deviceIndependentSize(), QSizeF(36, 36));
            QCOMPARE(shownColor(i), rest);
        }
        QCOMPARE(m_window->picTools(5)->pos(), QPoint(204, 88));
        QCOMPARE(m_window->toolButton(0)->toolTip(), QStringLiteral("动手 DIY 适合自己的配置。"));
        skinButton *exit = m_window->commandButton(QStringLiteral("cmdExit"));
        QVERIFY(exit);
        QCOMPARE(exit->Style(), 8);
        QCOMPARE(exit->Caption(), QStringLiteral("退出软件"));
        QCOMPARE(exit->geometry(), QRect(340, 304, 81, 25));
        // The button's right edge is 340 + 81 − 1 = 420 and its bottom 304 + 25 − 1 = 328, so the
        // window must be at least 421×329.
        QVERIFY(m_window->rect().contains(exit->geometry()));
    }

    // The pointer path: tile numbers, -1 for the window's own surface, -2 for the title picture,
    // -3 for the margin of the tile box, 10 + i for the icon of tile i.
    void tileHighlight_data()
    {
        QTest::addColumn<QList<int>>("path");
        QTest::addColumn<int>("litTile"); // -1: none
        // Each path is walked in order and only the final colours are checked, so rows test
        // transitions. For example, {3, 16} lights tile 3, then moves onto the icon of tile 6 (16
        // − 10), and tile 3 must stay lit.
        QTest::newRow("onto tile 2") << QList<int>{2} << 2;
        QTest::newRow("from tile 2 to tile 5") << QList<int>{2, 5} << 5;
        QTest::newRow("onto the title clears") << QList<int>{2, 5, -2} << -1;
        QTest::newRow("onto the window clears") << QList<int>{3, -1} << -1;
        // -3 is a point 2 pixels in from the bottom-left of the tile box, outside every tile, yet
        // tile 3 keeps its highlight.
        QTest::newRow("the box's margin changes nothing") << QList<int>{3, -3} << 3;
        QTest::newRow("an icon changes nothing") << QList<int>{3, 16} << 3;
    }
    void tileHighlight()
    {
        QFETCH(QList<int>, path);
        QFETCH(int, litTile);
        for (int place : path) {
            // Icons are decoded first because their codes, 10 + i, would also pass the tile test
            // place >= 0.
            if (place >= 10)
                moveOver(m_window->imgTools(place - 10), QPoint(10, 10));
            else if (place >= 0)
                moveOver(m_window->picTools(place));
            else if (place == -1)
                moveOver(m_window.get(), QPoint(2, m_window->height() - 2));
            else if (place == -2)
                moveOver(m_window->imgTitle(), QPoint(100, 30));
            else
                moveOver(m_window->picToolsBox(), QPoint(2, m_window->picToolsBox()->height() - 2));
        }
        // At most one tile, and none when litTile is -1, may show the lit colour; all the others
        // must be at rest.
        for (int i = 0; i < frmMain::TileCount; ++i)
            QCOMPARE(shownColor(i), i == litTile ? lit : rest);
    }

    void priceCommandShowsThePricePage_data()
    {
        // IfYes under SetBJ decides whether the price command also opens the browser page. Only
        // the exact value "2" opens it; " 2" with a leading blank does not.
        QTest::addColumn<QString>("ifYes"); // "-" for absent
        QTest::addColumn<bool>("shown");
        QTest::newRow("absent") << "-" << false;
        QTest::newRow("1") << "1" << false;
        QTest::newRow("2") << "2" << true;
        QTest::newRow("2 with a blank") << " 2" << false;
    }
    void priceCommandShowsThePricePage()
    {
        QFETCH(QString, ifYes);
        QFETCH(bool, shown);
        // The absent row writes nothing, so the setting keeps whatever the fresh sandbox starts
        // with.
        if (ifYes != QLatin1String("-"))
            SettingsStore::SaveSetting(QStringLiteral("SetBJ"), QStringLiteral("IfYes"), ifYes);
        // Called directly as a static function rather than through a tile click.
        frmMain::cmdHardPrice_Click();
        QCOMPARE(browserPage(), shown ? m_sandbox->path(QStringLiteral("bj.htm")) : QString());
        // The price window opens whatever the setting says; only the browser page depends on it.
        QVERIFY(Forms::isLoaded<frmPrice>() && Forms::get<frmPrice>().isVisible()); // in every case
    }

    void toolTilesOpenTheirWindows_data()
    {
        // Each row pairs a tile index with the name openedWindow must report for the window its
        // click opens.
        QTest::addColumn<int>("tile");
        QTest::addColumn<QString>("window");
        QTest::newRow("wizard") << 2 << "frmWiz";
        QTest::newRow("recommended hardware") << 3 << "frmRecommend";
        QTest::newRow("examples") << 5 << "frmExample";
        QTest::newRow("prices") << 6 << "frmPrice";
    }
    void toolTilesOpenTheirWindows()
    {
        QFETCH(int, tile);
        QFETCH(QString, window);
        XButton *button = m_window->toolButton(tile);
        // A disabled tile would ignore the click and open nothing, so its enabled state is checked
        // first.
        QVERIFY(button->isEnabled());
        QCOMPARE(openedWindow([button] { QTest::mouseClick(button, Qt::LeftButton); }, window), window);
    }

    void pageButtons_data()
    {
        QTest::addColumn<QString>("button");
        // browserPage is relative to the sandbox unless it is empty or starts with https:. A
        // non-empty shellAddress is the one address expected to reach the shell.
        QTest::addColumn<QString>("browserPage");
        QTest::addColumn<QString>("shellAddress");
        QTest::newRow("help") << "cmdHelp" << "help/index.htm" << "";
        // The maker's pages are pages of the help until they exist on the web.
        QTest::newRow("update") << "cmdUpdate" << "help/update.htm" << "";
        QTest::newRow("home") << "cmdHome" << "help/home.htm" << "";
        QTest::newRow("version history") << "cmdWhatnew" << "whatsnew.htm" << "";
        QTest::newRow("FAQ") << "cmdOwner" << "help/faq.htm" << "";
    }
    void pageButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, browserPage);
        QFETCH(QString, shellAddress);
        QTest::mouseClick(m_window->commandButton(button), Qt::LeftButton);
        // For example, "help/faq.htm" becomes m_sandbox->path("help/faq.htm"), while an https:
        // page would be compared exactly as written.
        const QString expected = browserPage.isEmpty() || browserPage.startsWith(QLatin1String("https:"))
                                     ? browserPage
                                     : m_sandbox->path(browserPage);
        QCOMPARE(this->browserPage(), expected);
        QCOMPARE(m_sandbox->fake<RecordingShellOpen>().addresses,
                 shellAddress.isEmpty() ? QStringList() : QStringList{shellAddress});
    }

    // A maker's page that is a web address opens in the default browser; when the desktop
    // cannot open it, the user is told.
    void makerPageOnTheWeb_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::newRow("the desktop opens it") << true;
        QTest::newRow("no browser") << false;
    }
    void makerPageOnTheWeb()
    {
        QFETCH(bool, opens);
        // Keeps RecordingShellOpen's recording and adds a switch for the result openAddress
        // reports.
        struct Shell : RecordingShellOpen {
            bool opens = true;
            bool openAddress(const QString &address) override
            {
                // The base call comes first, so addresses records the request whichever result is
                // returned.
                RecordingShellOpen::openAddress(address);
                return opens;
            }
        };
        // The recorded addresses are read from this fake, not from the sandbox's
        // RecordingShellOpen.
        const ScopedFake<Shell> shell;
        shell->opens = opens;
        const QString address = QStringLiteral("https://velquin.example.org/faq/");
        PageCommands::OpenMakerPage(address);
        QCOMPARE(shell->addresses, QStringList{address});
        // A web address never reaches the built-in browser window, whether the desktop opened it
        // or not.
        QCOMPARE(browserPage(), QString());
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown.size(), opens ? 0 : 1);
        // The one message shown must name the address that failed.
        if (!opens)
            QVERIFY(m_sandbox->fake<ScriptedMessageBox>().shown[0].text.contains(address));
    }

    void hardwareTileShowsTheHardwarePage()
    {
        QTest::mouseClick(m_window->toolButton(1), Qt::LeftButton);
        QCOMPARE(browserPage(), m_sandbox->path(QStringLiteral("hard.htm")));
    }

    void newTileShowsTheDesignerAsItIs()
    {
        QTest::mouseClick(m_window->toolButton(0), Qt::LeftButton);
        QVERIFY(Forms::isLoaded<frmDIY>());
        QVERIFY(Forms::get<frmDIY>().isVisible());
        Forms::get<frmDIY>().txtPrice(0)->setText(QStringLiteral("5"));
        // The second click must bring back the same designer with the edited price 5, neither
        // resetting it nor asking about unsaved changes.
        QTest::mouseClick(m_window->toolButton(0), Qt::LeftButton);
        QCOMPARE(Forms::get<frmDIY>().txtPrice(0)->text(), QStringLiteral("5"));
        QVERIFY(m_sandbox->fake<ScriptedMessageBox>().shown.isEmpty());
    }

    void openTile_data()
    {
        QTest::addColumn<QString>("name");           // the file chosen
        QTest::addColumn<bool>("designerModified");  // a designer with unsaved changes is open
        QTest::addColumn<MessageAnswer>("answer");   // to its unsaved-changes question
        QTest::addColumn<bool>("opens");
        // The .diy row gets a binary layout of NUL-separated fields, and the .VQC row gets encoded
        // text. The expected price is the one in the file: 3000 or 700.
        QTest::newRow("old.diy, no designer") << "old.diy" << false << MessageAnswer::No << true;
        QTest::newRow("b.VQC, modified designer, no") << "b.VQC" << true << MessageAnswer::No << true;
        QTest::newRow("b.VQC, modified designer, cancel") << "b.VQC" << true << MessageAnswer::Cancel << false;
        // With an unknown ending nothing opens, and the designer keeps a.VQC and its 999 edit.
        QTest::newRow("unknown ending") << "b.txt" << true << MessageAnswer::No << false;
    }
    void openTile()
    {
        QFETCH(QString, name);
        QFETCH(bool, designerModified);
        QFETCH(MessageAnswer, answer);
        QFETCH(bool, opens);
        // Closing the designer must not end the program, whatever the settings say.
        SettingsStore::SaveSetting(QStringLiteral("Settings"), QStringLiteral("ShowDIYForm"), QStringLiteral(" 1"));
        const QString file = m_sandbox->path(name);
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // 16 bytes make four NUL-terminated fields: 6 + 3 + 5 + 2. The explicit length keeps the
        // embedded NULs. The literal is split after each \0 so that a following digit is not read
        // as part of an octal escape.
        out.write(name.endsWith(QLatin1String("diy")) ? QByteArray("Intel\0i7\0""3000\0""1\0", 16)
                                                      : TextFile::encode(QStringLiteral("AMD|R5|一年|1|700\r\n")));
        out.close();
        if (designerModified)
            modifiedDesigner();
        // The answer is used only if a modified designer asks about its unsaved changes.
        m_sandbox->fake<ScriptedMessageBox>().answers = {answer};
        m_sandbox->fake<ScriptedFileDialog>().answers = {file};

        QTest::mouseClick(m_window->toolButton(4), Qt::LeftButton);

        QCOMPARE(m_sandbox->fake<ScriptedFileDialog>().requests.size(), 1);
        // Exactly one file dialog must be requested, offering four name filters.
        QCOMPARE(m_sandbox->fake<ScriptedFileDialog>().requests[0].nameFilters.size(), 4);
        // No row may end the program; the ShowDIYForm setting written above is there so that this
        // holds.
        QCOMPARE(m_sandbox->fake<RecordingProgramEnd>().ends, 0);
        QVERIFY(Forms::isLoaded<frmDIY>());
        frmDIY &designer = Forms::get<frmDIY>();
        // An opened file replaces the designer's contents without marking them unsaved. A declined
        // one leaves a.VQC, its 999 edit and IfSave all as modifiedDesigner set them.
        if (opens) {
            QVERIFY(designer.isVisible());
            QCOMPARE(designer.windowTitle(), QStringLiteral("Velquin V7 － 设计配置 － [") + name + "]");
            QCOMPARE(designer.UseFile(), file);
            QVERIFY(!designer.IfSave());
            QCOMPARE(designer.txtPrice(0)->text(), name.endsWith(QLatin1String("diy")) ? "3000" : "700");
        } else {
            QCOMPARE(designer.txtPrice(0)->text(), QStringLiteral("999"));
            QVERIFY(designer.IfSave());
            QCOMPARE(designer.UseFile(), m_sandbox->path(QStringLiteral("a.VQC")));
        }
    }

    void exitWithAModifiedDesigner_data()
    {
        QTest::addColumn<MessageAnswer>("designerAnswer");
        QTest::addColumn<bool>("ends");
        QTest::newRow("cancel keeps the program") << MessageAnswer::Cancel << false;
        QTest::newRow("no ends it") << MessageAnswer::No << true;
    }
    void exitWithAModifiedDesigner()
    {
        QFETCH(MessageAnswer, designerAnswer);
        QFETCH(bool, ends);
        modifiedDesigner();
        // The first answer confirms the exit question; the second answers the designer's save
        // question. Cancel keeps everything open, while No discards the edit and ends the program.
        m_sandbox->fake<ScriptedMessageBox>().answers = {MessageAnswer::Yes, designerAnswer};
        QTest::mouseClick(m_window->commandButton(QStringLiteral("cmdExit")), Qt::LeftButton);
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown.size(), 2);
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown[1].text, QStringLiteral("文件未保存，是否存盘？"));
        QCOMPARE(m_sandbox->fake<RecordingProgramEnd>().ends, ends ? 1 : 0);
        QCOMPARE(m_window->isVisible(), !ends);
        // Ending the program also unloads the designer; keeping it leaves the designer loaded.
        QCOMPARE(Forms::isLoaded<frmDIY>(), !ends);
    }

    void aboutBoxOpensNothingElse()
    {
        bool aboutUse = false;
        // The about box runs modally, so the click below returns only after it closes. This zero
        // timer fires inside the modal loop to inspect the box and dismiss it.
        QTimer::singleShot(0, this, [&] {
            auto *splash = qobject_cast<frmSplash *>(QApplication::activeModalWidget());
            // Records that the modal widget is a frmSplash whose Timer1 is not running.
            aboutUse = splash && !splash->Timer1()->isActive();
            if (splash)
                QTest::keyClick(splash, Qt::Key_A);
        });
        QTest::mouseClick(m_window->commandButton(QStringLiteral("cmdAbout")), Qt::LeftButton);
        QVERIFY(aboutUse);
        // The splash is expected to be gone once deferred deletions are flushed, and no designer
        // may have been loaded.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Forms::isLoaded<frmSplash>());
        QVERIFY(!Forms::isLoaded<frmDIY>());
    }

    void exitAsks_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<bool>("ends");
        QTest::newRow("yes") << MessageAnswer::Yes << true;
        QTest::newRow("no") << MessageAnswer::No << false;
    }
    void exitAsks()
    {
        QFETCH(MessageAnswer, answer);
        QFETCH(bool, ends);
        // Two answers: one for the exit button and one for the close box afterwards.
        m_sandbox->fake<ScriptedMessageBox>().answers = {answer, answer};
        QTest::mouseClick(m_window->commandButton(QStringLiteral("cmdExit")), Qt::LeftButton);
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown.size(), 1);
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown[0].text, QStringLiteral("真的要退出吗？"));
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown[0].icon, MessageIcon::Question);
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown[0].buttons, MessageButtons::YesNo);
        QCOMPARE(m_sandbox->fake<RecordingProgramEnd>().ends, ends ? 1 : 0);
        QCOMPARE(m_window->isVisible(), !ends);

        // Shown again so close() reaches the window whichever answer was given. With Yes both
        // routes end the program, so ends becomes 2; with No it stays 0.
        m_window->show();
        m_window->close(); // the close box asks the same
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown.size(), 2);
        QCOMPARE(m_sandbox->fake<RecordingProgramEnd>().ends, ends ? 2 : 0);
    }
};

QTEST_MAIN(tst_frmMain)
#include "tst_frmMain.moc"
