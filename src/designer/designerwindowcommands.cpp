/*
 * Connects frmDIY's nine command buttons and its menu items to DesignerCommands, and serves those
 * commands as their DesignerCommandHost. The constructor fills m_run in button order, connects
 * each button, builds the menus, whose File and View items reuse m_run entries by index, and
 * installs an application-wide event filter for the shortcuts. The host methods reach frmOutput
 * through Forms and print through the browser page. closeWithoutEnding() switches m_mayEndProgram
 * off around the window's close, and queryClose() reads that flag.
 */
#include "designer/designerwindowcommands.h"

#include "app/forms.h"
#include "controls/button/skinbutton.h"
#include "designer/frmDIY.h"
#include "output/frmOutput.h"
#include "settings/frmSet.h"
#include "windows/aboutbox.h"
#include "windows/pagecommands.h"
#include "windows/showbrowserpage.h"
#include "windows/toolwindows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

DesignerWindowCommands::DesignerWindowCommands(frmDIY &window)
    : QObject(&window), m_window(window), m_commands(window.model(), *this, &window)
{
    // The order is the button index: 0 New, 1 Open, 2 Save, 3 Save As, 4 Output, 5 Print, 6
    // extension rows, 7 notes, 8 Close. buildMenus() relies on the same indices.
    m_run = {
        [this] { m_commands.New(); },
        [this] { m_commands.Open(); },
        [this] { m_commands.Save(); },
        [this] { m_commands.SaveAs(); },
        [this] { m_commands.Output(); },
        [this] { m_commands.Print(); },
        [this] { m_window.showExtensionRows(); },
        [this] { m_window.showSellerNotes(); },
        [this] { m_window.close(); },
    };
    for (int k = 0; k < ColumnCommands; ++k)
        connect(m_window.commandButton(k), &skinButton::Click, this, m_run[k]);
    buildMenus();
    qApp->installEventFilter(this); // a field's key claims reach the application first
}

void DesignerWindowCommands::buildMenus()
{
    QMenuBar *bar = m_window.menuBar();
    // Records every non-empty shortcut in m_shortcuts, which eventFilter() checks; items without a
    // shortcut get an empty sequence.
    const auto item = [this](QMenu *menu, const char *name, const char *caption, std::function<void()> run,
                             QKeySequence shortcut = {}) {
        QAction *action = menu->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        if (!shortcut.isEmpty())
            m_shortcuts << shortcut;
        connect(action, &QAction::triggered, this, run);
        return action;
    };
    // Returns a copy of the button's command, so a menu item and its button run the same code.
    const auto button = [this](int k) { return m_run[k]; };

    QMenu *file = bar->addMenu(QStringLiteral("文件(&F)"));
    file->setObjectName(QStringLiteral("mnuFile"));
    item(file, "mnuFileNew", "新建(&N)", button(0), QKeySequence(Qt::CTRL | Qt::Key_N));
    item(file, "mnuFileOpen", "打开(&O)...", button(1), QKeySequence(Qt::CTRL | Qt::Key_O));
    item(file, "mnuFileSave", "保存(&S)", button(2), QKeySequence(Qt::CTRL | Qt::Key_S));
    item(file, "mnuSaveAs", "另存为(&A)...", button(3));
    file->addSeparator();
    item(file, "mnuFilePrint", "打印(&P)...", button(5), QKeySequence(Qt::CTRL | Qt::Key_P));
    item(file, "mnuFileOutput", "输出(U)...", button(4), QKeySequence(Qt::CTRL | Qt::Key_U));
    file->addSeparator();
    item(file, "mnuFileClose", "关闭(&C)", button(8));

    QMenu *view = bar->addMenu(QStringLiteral("查看(&V)"));
    view->setObjectName(QStringLiteral("mnuView"));
    item(view, "mnuView1", "&1.扩展配置", button(6));
    item(view, "mnuView2", "&2.备注信息", button(7));
    view->addSeparator();
    item(view, "mnuViewPrice", "硬件价格(&P)...", &ToolWindows::ShowHardwarePrices);
    item(view, "mnuViewDetail", "硬件资料(&D)...", &PageCommands::ShowHardwareInfo);

    QMenu *tools = bar->addMenu(QStringLiteral("工具(&T)"));
    tools->setObjectName(QStringLiteral("mnuTools"));
    item(tools, "mnuToolsHard", "硬件推荐(&H)...", &ToolWindows::ShowRecommendedHardware);
    item(tools, "mnuToolsDIY", "配置推荐(&D)...", &ToolWindows::ShowExamples);
    tools->addSeparator();
    item(tools, "mnuToolsWiz", "配置设计向导(&W)...", &ToolWindows::ShowWizard);
    tools->addSeparator();
    // The settings centre and the about box are given the designer window as their owner.
    item(tools, "mnuToolsSet", "设置中心(&S)...", [this] { ShowSettingsCentre(&m_window); });

    QMenu *help = bar->addMenu(QStringLiteral("帮助(&H)"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    item(help, "mnuHelpHelp", "Velquin帮助(&H)", &PageCommands::ShowHelp);
    help->addSeparator();
    item(help, "mnuHelpWhatsnew", "更新历史(&W)", &PageCommands::ShowWhatsNew);
    item(help, "mnuHelpBBS", "软件交流(&B)", &PageCommands::OpenForum);
    item(help, "mnuHelpUpdate", "在线升级(&U)", &PageCommands::ShowUpdatePage);
    item(help, "mnuHelpHome", "官方主页(&H)", &PageCommands::OpenHomePage);
    help->addSeparator();
    item(help, "mnuHelpAbout", "关于(&A)...", [this] { ShowAboutBox(&m_window); });
}

bool DesignerWindowCommands::eventFilter(QObject *watched, QEvent *event)
{
    // Acts only on ShortcutOverride events for widgets inside this window whose key combination is
    // one of the menu shortcuts; every other event passes through unchanged.
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == &m_window
        && m_shortcuts.contains(QKeySequence(static_cast<QKeyEvent *>(event)->keyCombination())))
        return true; // left unclaimed: the menu item's shortcut runs
    return QObject::eventFilter(watched, event);
}

bool DesignerWindowCommands::closeWithoutEnding()
{
    // Set before close() because the close runs queryClose() at once, and queryClose() reads this
    // flag.
    m_mayEndProgram = false;
    const bool closed = m_window.close();
    m_mayEndProgram = true; // reached only while the window is kept
    return closed;
}

bool DesignerWindowCommands::openFile(const QString &path)
{
    return m_window.openFile(path);
}

frmOutput &DesignerWindowCommands::outputWindow()
{
    frmOutput &output = Forms::get<frmOutput>();
    // The source is replaced on each call and reads the model when the output window asks, so it
    // always gets the current configuration and total.
    output.source = [this] { return ReportSnapshot{m_window.model().configuration(), m_window.model().totalText()}; };
    return output;
}

void DesignerWindowCommands::showOutput()
{
    // exec() is modal, so showOutput() returns only when the output window closes.
    outputWindow().exec();
}

std::optional<QString> DesignerWindowCommands::htmlReport()
{
    frmOutput &output = outputWindow();
    // A report that outHtml() cannot build gives no page; otherwise strOut holds the page text it
    // built.
    if (!output.outHtml())
        return std::nullopt;
    return output.strOut;
}

void DesignerWindowCommands::printPage(const QString &path)
{
    PrintBrowserPage(path);
}

void DesignerWindowCommands::unloadOutput()
{
    Forms::unload<frmOutput>();
}
