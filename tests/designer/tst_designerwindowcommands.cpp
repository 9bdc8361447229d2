/*
 * Drives the designer window through its menus, command buttons and shortcuts inside a sandbox.
 * The sandbox replaces message boxes, file dialogs, program end, the browser engine and shell
 * launches with fakes that record what they were asked. init builds a fresh sandbox with sample
 * data and shows the designer. Each test triggers a command, then inspects the fakes, the forms
 * Forms has loaded and the files written under the sandbox path. Modal windows are checked by a
 * zero-delay timer that fires inside the modal loop the command starts, reads the active modal
 * widget and closes it so that the command returns.
 */
#include "app/datafilesize.h"
#include "app/forms.h"
#include "controls/button/skinbutton.h"
#include "designer/designerwindow.h"
#include "designer/designerwindowcommands.h"
#include "controls/partrow/editcombo.h"
#include "designer/frmDIY.h"
#include "output/frmOutput.h"
#include "support/programsandbox.h"
#include "support/recordingprogramend.h"
#include "support/scriptedfiledialog.h"
#include "support/scriptedmessagebox.h"
#include "platform/settingsstore.h"
#include "support/recordingshellopen.h"
#include "platform/textfile.h"
#include "support/fakebrowserengine.h"
#include "windows/frmWeb.h"
#include "windows/frmPrice.h"
#include "windows/frmWiz.h"
#include "windows/openedwindow.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <optional>

namespace {

// Plays a field that takes Ctrl+U for itself: it claims the key before any shortcut and swallows it.
class ClaimsCtrlU : public QObject {
public:
    // Set once Ctrl+U reaches the filter; the test expects it to stay false.
    bool claimed = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // ShortcutOverride is where a widget can take a key before shortcuts see it; KeyPress is
        // the key itself.
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->keyCombination() != QKeyCombination(Qt::ControlModifier, Qt::Key_U))
            return false;
        claimed = true;
        // Accepting a ShortcutOverride tells Qt that the widget wants the key, which keeps the
        // shortcut from firing; returning true also swallows the event.
        key->accept();
        return true;
    }
};

} // namespace

class tst_designerwindowcommands : public QObject {
    Q_OBJECT

    std::optional<ProgramSandbox<ScriptedMessageBox, ScriptedFileDialog, RecordingProgramEnd, FakeBrowserEngineFactory,
                                 RecordingShellOpen>>
        m_sandbox;

    // Forms::get gives the one designer instance, so every test reaches the window shown in init.
    static frmDIY &designer() { return Forms::get<frmDIY>(); }
    // Menu items are looked up by object name anywhere under the menu bar.
    static QAction *menuItem(const QString &name) { return designer().menuBar()->findChild<QAction *>(name); }
    // Typing a price is the edit the tests use to leave the document changed.
    static void modify() { designer().txtPrice(0)->setText(QStringLiteral("1200")); }

private Q_SLOTS:
    void init()
    {
        // A new sandbox per test, so scripted answers and recordings never carry over between
        // tests.
        m_sandbox.emplace();
        QVERIFY(m_sandbox->copySampleData(QStringLiteral("htmlout/top.htm")));
        // The print prompt answers false, so no real printer dialog appears.
        frmWeb::setPrintPrompt([](QPrinter &, QWidget *) { return false; });
        designer().show();
        QVERIFY(QTest::qWaitForWindowExposed(&designer()));
    }
    void cleanup()
    {
        // Any save question raised while unloading gets No, so a changed designer is discarded
        // rather than waiting on a dialog.
        m_sandbox->fake<ScriptedMessageBox>().answers = {MessageAnswer::No};
        Forms::unload<frmDIY>();
        Forms::unload<frmOutput>();
        Forms::unload<frmWeb>();
        Forms::unload<frmPrice>();
        Forms::unload<frmWiz>();
        // Widgets queued with deleteLater are destroyed here, while the sandbox and its fakes
        // still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_sandbox.reset();
    }

    void menuBar()
    {
        QStringList menus;
        for (QAction *menu : designer().menuBar()->actions())
            menus << menu->text();
        QCOMPARE(menus, QStringList({"文件(&F)", "查看(&V)", "工具(&T)", "帮助(&H)"}));
        const auto items = [](const char *menu) {
            QStringList texts;
            for (QAction *a : designer().menuBar()->findChild<QMenu *>(QLatin1String(menu))->actions())
                texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
            return texts;
        };
        // Separators appear as "-", so the expected lists also fix where each separator sits.
        QCOMPARE(items("mnuFile"), QStringList({"新建(&N)", "打开(&O)...", "保存(&S)", "另存为(&A)...", "-",
                                                "打印(&P)...", "输出(U)...", "-", "关闭(&C)"}));
        QCOMPARE(items("mnuView"), QStringList({"&1.扩展配置", "&2.备注信息", "-", "硬件价格(&P)...", "硬件资料(&D)..."}));
        QCOMPARE(items("mnuTools"), QStringList({"硬件推荐(&H)...", "配置推荐(&D)...", "-", "配置设计向导(&W)...",
                                                 "-", "设置中心(&S)..."}));
        QCOMPARE(items("mnuHelp"), QStringList({"Velquin帮助(&H)", "-", "更新历史(&W)", "软件交流(&B)", "在线升级(&U)",
                                                "官方主页(&H)", "-", "关于(&A)..."}));
    }

    void shortcuts_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::newRow("new") << "mnuFileNew" << QKeySequence(QStringLiteral("Ctrl+N"));
        QTest::newRow("open") << "mnuFileOpen" << QKeySequence(QStringLiteral("Ctrl+O"));
        QTest::newRow("save") << "mnuFileSave" << QKeySequence(QStringLiteral("Ctrl+S"));
        // Save As and Close carry no shortcut, so both are compared with an empty sequence.
        QTest::newRow("save as") << "mnuSaveAs" << QKeySequence();
        QTest::newRow("output") << "mnuFileOutput" << QKeySequence(QStringLiteral("Ctrl+U"));
        QTest::newRow("print") << "mnuFilePrint" << QKeySequence(QStringLiteral("Ctrl+P"));
        QTest::newRow("close") << "mnuFileClose" << QKeySequence();
    }
    void shortcuts()
    {
        QFETCH(QString, item);
        QFETCH(QKeySequence, shortcut);
        QCOMPARE(menuItem(item)->shortcut(), shortcut);
    }

    // A command's shortcut runs the command also while the user types in a field that claims the
    // key for itself, as the X11 key scheme's fields do with Ctrl+U (clear the line).
    void shortcutsWinOverTheFields_data()
    {
        QTest::addColumn<int>("field"); // 0 a price, 1 a model, 2 the notes
        QTest::newRow("price") << 0;
        QTest::newRow("model") << 1;
        QTest::newRow("notes") << 2;
    }
    void shortcutsWinOverTheFields()
    {
        QFETCH(int, field);
        // The notes view comes first so that the notes editor is visible and can take focus.
        designer().showSellerNotes();
        QWidget *editor = field == 0 ? static_cast<QWidget *>(designer().txtPrice(0))
                          : field == 1 ? static_cast<QWidget *>(designer().txtHardw(0))
                                       : static_cast<QWidget *>(designer().txtAbout());
        designer().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&designer()));
        editor->setFocus();
        QTRY_VERIFY(editor->hasFocus());
        // The filter goes on the widget that actually holds focus, which is the widget keyClick
        // sends to.
        QWidget *focused = QApplication::focusWidget();
        ClaimsCtrlU claim;
        focused->installEventFilter(&claim);

        bool outputShown = false;
        QTimer closer; // dies with the test, shown window or not
        closer.setSingleShot(true);
        // Runs inside the modal loop of whatever Ctrl+U opened, records whether it is the output
        // window and closes it so that keyClick returns.
        connect(&closer, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            outputShown = qobject_cast<frmOutput *>(modal) != nullptr;
            if (modal)
                modal->close();
        });
        closer.start(0);
        QTest::keyClick(focused, Qt::Key_U, Qt::ControlModifier);

        QVERIFY(outputShown);
        // The filter never saw Ctrl+U, so the window took the key before the focused field could
        // claim it.
        QVERIFY(!claim.claimed);
    }

    void menuBarLeavesTheTotalClear()
    {
        // The total label's rectangle in window coordinates, compared with the menu bar above and
        // the status bar below.
        const QRect total(designer().lblPrice()->mapTo(&designer(), QPoint()), designer().lblPrice()->size());
        QVERIFY(designer().menuBar()->geometry().bottom() < designer().fmeGeneral()->mapTo(&designer(), QPoint()).y());
        QVERIFY(total.bottom() < designer().statusBar()->geometry().top());
        QVERIFY(designer().rect().contains(designer().statusBar()->geometry()));
    }

    void commandColumn()
    {
        const QStringList captions = {"新建(&N)", "打开(&O)", "保存(&S)", "另存为(&A)", "输出(&U)",
                                      "打印(&P)", "&1.扩展配置", "&2.备注信息", "关闭(&C)"};
        // Buttons 0 to 8 follow the captions in order; later tests use 5 for Print, 6 and 7 for
        // the two views and 8 for Close.
        for (int k = 0; k < 9; ++k) {
            skinButton *button = designer().commandButton(k);
            QCOMPARE(button->Caption(), captions[k]);
            QCOMPARE(button->Style(), 8);
            QVERIFY(button->Enabled());
        }
    }

    // Each command runs from its button and from its menu item: what the user sees first.
    void buttonAndMenuRunTheSameCommand_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("viaMenu");
        const QList<std::pair<int, const char *>> pairs = {
            {0, "mnuFileNew"}, {1, "mnuFileOpen"}, {2, "mnuFileSave"}, {3, "mnuSaveAs"}};
        for (const auto &[k, item] : pairs) {
            // Two rows per command, one by button and one by menu item.
            QTest::addRow("%s, button", item) << k << item << false;
            QTest::addRow("%s, menu", item) << k << item << true;
        }
    }
    void buttonAndMenuRunTheSameCommand()
    {
        QFETCH(int, button);
        QFETCH(QString, item);
        QFETCH(bool, viaMenu);
        modify();
        // Cancel is the only scripted answer, so the first question asked is cancelled and the
        // document stays changed.
        m_sandbox->fake<ScriptedMessageBox>().answers = {MessageAnswer::Cancel};
        if (viaMenu)
            menuItem(item)->trigger();
        else
            QTest::mouseClick(designer().commandButton(button), Qt::LeftButton);
        // New and Open stop at the save question before any file dialog. Save without a current
        // file and Save As go straight to one save dialog.
        if (button <= 1) { // New and Open ask first
            QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown.size(), 1);
            QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown[0].text,
                     QStringLiteral("文件未保存，是否存盘？"));
            QVERIFY(m_sandbox->fake<ScriptedFileDialog>().requests.isEmpty());
        } else { // Save without a file and Save As show the save dialog
            QVERIFY(m_sandbox->fake<ScriptedMessageBox>().shown.isEmpty());
            QCOMPARE(m_sandbox->fake<ScriptedFileDialog>().requests.size(), 1);
            QCOMPARE(m_sandbox->fake<ScriptedFileDialog>().requests[0].mode, FileDialogRequest::Mode::Save);
        }
        QVERIFY(designer().IfSave());
    }

    // Where each menu item to a page or a tool leads: a page in the browser window, an address in
    // the default browser, or nowhere yet (the item is disabled until its window exists).
    void pageAndToolItems_data()
    {
        // Every row expects the item enabled, a page under the sandbox path in the browser window,
        // and nothing handed to the shell.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("browserPage");
        QTest::addColumn<QString>("shellAddress");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("hardware information") << "mnuViewDetail" << "hard.htm" << "" << true;
        QTest::newRow("help") << "mnuHelpHelp" << "help/index.htm" << "" << true;
        QTest::newRow("version history") << "mnuHelpWhatsnew" << "whatsnew.htm" << "" << true;
        QTest::newRow("update") << "mnuHelpUpdate" << "help/update.htm" << "" << true;
        QTest::newRow("forum") << "mnuHelpBBS" << "help/forum.htm" << "" << true;
        QTest::newRow("home page") << "mnuHelpHome" << "help/home.htm" << "" << true;
    }
    void theSettingsItemOpensTheSettingsCentreModal()
    {
        QString opened;
        // Fires inside the modal loop the settings item starts, records that window's title and
        // closes it.
        QTimer::singleShot(0, [&opened] {
            QWidget *modal = QApplication::activeModalWidget();
            opened = modal ? modal->windowTitle() : QString();
            if (modal)
                modal->close();
        });
        menuItem(QStringLiteral("mnuToolsSet"))->trigger();
        QCOMPARE(opened, QStringLiteral("Velquin V7 设置中心"));
    }

    void pageAndToolItems()
    {
        QFETCH(QString, item);
        QFETCH(QString, browserPage);
        QFETCH(QString, shellAddress);
        QFETCH(bool, enabled);
        QCOMPARE(menuItem(item)->isEnabled(), enabled);
        menuItem(item)->trigger();
        // StartURL is read only when the browser window was loaded; otherwise no page was opened.
        const QString page = Forms::isLoaded<frmWeb>() ? frmWeb::StartURL : QString();
        // Relative pages resolve under the sandbox path; an empty or https page is compared as
        // written.
        QCOMPARE(page, browserPage.isEmpty() || browserPage.startsWith(QLatin1String("https:"))
                           ? browserPage
                           : m_sandbox->path(browserPage));
        QCOMPARE(m_sandbox->fake<RecordingShellOpen>().addresses,
                 shellAddress.isEmpty() ? QStringList() : QStringList{shellAddress});
    }

    void toolItemsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::newRow("prices") << "mnuViewPrice" << "frmPrice";
        QTest::newRow("recommended hardware") << "mnuToolsHard" << "frmRecommend";
        QTest::newRow("examples") << "mnuToolsDIY" << "frmExample";
        QTest::newRow("wizard") << "mnuToolsWiz" << "frmWiz";
    }
    void toolItemsOpenTheirWindows()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QAction *action = menuItem(item);
        QVERIFY(action->isEnabled());
        // openedWindow runs the trigger, and the test expects its result to match the expected
        // window name.
        QCOMPARE(openedWindow([action] { action->trigger(); }, window), window);
    }

    void viewSwitches_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("viaMenu");
        QTest::addColumn<bool>("notesShown");
        QTest::newRow("notes, button") << "mnuView2" << false << true;
        QTest::newRow("notes, menu") << "mnuView2" << true << true;
        QTest::newRow("extension rows, button") << "mnuView1" << false << false;
        QTest::newRow("extension rows, menu") << "mnuView1" << true << false;
    }
    void viewSwitches()
    {
        QFETCH(QString, item);
        QFETCH(bool, viaMenu);
        QFETCH(bool, notesShown);
        // Start from the other view.
        if (notesShown)
            designer().showExtensionRows();
        else
            designer().showSellerNotes();
        if (viaMenu)
            menuItem(item)->trigger();
        else
            QTest::mouseClick(designer().commandButton(item == QLatin1String("mnuView1") ? 6 : 7), Qt::LeftButton);
        // The notes view shows fmeSell and hides fmeOther; the extension view does the reverse.
        QCOMPARE(designer().fmeSell()->isVisible(), notesShown);
        QCOMPARE(designer().fmeOther()->isVisible(), !notesShown);
    }

    void printShowsTheReportForPrinting()
    {
        designer().txtHardw(0)->setText(QStringLiteral("酷睿 i5"));
        // Print writes the report to temp.htm under the sandbox, points the browser window at it
        // and leaves the output window loaded but hidden.
        QTest::mouseClick(designer().commandButton(5), Qt::LeftButton);
        const QString page = m_sandbox->path(QStringLiteral("temp.htm"));
        // Read back under the data file size limit; an empty optional means the read failed.
        const std::optional<QString> written = TextFile::readText(page, DataFileSizeLimit);
        QVERIFY(written && written->contains(QStringLiteral("酷睿 i5")));
        QVERIFY(Forms::isLoaded<frmWeb>());
        QCOMPARE(frmWeb::StartURL, page);
        QVERIFY(Forms::isLoaded<frmOutput>());
        QVERIFY(!Forms::get<frmOutput>().isVisible());
    }

    void outputShowsTheOutputWindow()
    {
        bool shownModal = false;
        QTimer::singleShot(0, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            shownModal = qobject_cast<frmOutput *>(modal) != nullptr;
            if (modal)
                modal->close();
        });
        menuItem(QStringLiteral("mnuFileOutput"))->trigger();
        QVERIFY(shownModal);
    }

    void theOutputWindowReadsTheDesignerAsItShows()
    {
        designer().txtPrice(0)->setText(QStringLiteral("1200"));
        designer().txtNumber(0)->setText(QStringLiteral("2"));
        designer().txtOwnName()->setText(QStringLiteral("李四"));
        QVERIFY(designer().wiring().htmlReport()); // loads the output window as Print does
        frmOutput &output = Forms::get<frmOutput>();
        // Builds the plain-text report into strOut from the designer's current fields.
        output.outText();
        // 1200 × 2 gives 2400, with a leading space because the sum is not negative.
        QCOMPARE(designer().lblPrice()->text(), QStringLiteral(" 2400元"));
        // The CPU line is matched with its exact padding, quantity before price, ending in CRLF.
        QVERIFY(output.strOut.contains(QStringLiteral("CPU： ") + QString(34, QLatin1Char(' ')) + QStringLiteral("2    1200元\r\n")));
        QVERIFY(output.strOut.contains(QStringLiteral("总计：  2400元\r\n")));
        // The customer name closes the report.
        QVERIFY(output.strOut.endsWith(QStringLiteral("客户名称： 李四\r\n")));
    }

    void closeBox_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<bool>("closes");
        QTest::newRow("cancel keeps it") << MessageAnswer::Cancel << false;
        QTest::newRow("no closes it") << MessageAnswer::No << true;
    }
    void closeBox()
    {
        QFETCH(MessageAnswer, answer);
        QFETCH(bool, closes);
        // Loads the output window without showing it, the state Print leaves behind.
        Forms::get<frmOutput>(); // loaded and hidden, as after Print
        modify();
        m_sandbox->fake<ScriptedMessageBox>().answers = {answer};
        // The changed designer raises the save question: Cancel keeps both windows, No unloads the
        // designer and the output window with it.
        designer().close();
        QCOMPARE(Forms::isLoaded<frmDIY>(), !closes);
        QCOMPARE(Forms::isLoaded<frmOutput>(), !closes);
        // In neither case is the program ended.
        QCOMPARE(m_sandbox->fake<RecordingProgramEnd>().ends, 0);
    }

    void closeEndsTheProgramWithShowDIYForm()
    {
        // With ShowDIYForm stored as " 1", the Close button both unloads the designer and ends the
        // program once.
        SettingsStore::SaveSetting(QStringLiteral("Settings"), QStringLiteral("ShowDIYForm"), QStringLiteral(" 1"));
        QTest::mouseClick(designer().commandButton(8), Qt::LeftButton);
        QVERIFY(!Forms::isLoaded<frmDIY>());
        QCOMPARE(m_sandbox->fake<RecordingProgramEnd>().ends, 1);
    }

    void closeWithoutEndingKeepsTheProgram()
    {
        SettingsStore::SaveSetting(QStringLiteral("Settings"), QStringLiteral("ShowDIYForm"), QStringLiteral(" 1"));
        // Under the same setting this path unloads the designer, returns true and records no
        // program end.
        QVERIFY(DesignerWindow::closeWithoutEnding());
        QVERIFY(!Forms::isLoaded<frmDIY>());
        QCOMPARE(m_sandbox->fake<RecordingProgramEnd>().ends, 0);
    }
};

// QTEST_MAIN creates a full QApplication, which the windows and input events need.
QTEST_MAIN(tst_designerwindowcommands)
#include "tst_designerwindowcommands.moc"
