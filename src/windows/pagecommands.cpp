/*
 * Shows the program's pages in one of two places: local files and the help go to the browser
 * window through ShowBrowserPage, with paths made from the program's folder, while the maker's web
 * addresses go to the desktop's default browser through ShellOpen. isWebAddress chooses between
 * the two by the start of the text alone.
 */
#include "windows/pagecommands.h"

#include "app/makerpages.h"
#include "platform/messagebox.h"
#include "platform/programdir.h"
#include "platform/shellopen.h"
#include "windows/showbrowserpage.h"

#include <QApplication>

namespace {

bool isWebAddress(const QString &page)
{
    return page.startsWith(QLatin1String("https://")) || page.startsWith(QLatin1String("http://"));
}

} // namespace

namespace PageCommands {

void OpenMakerPage(const QString &page)
{
    // A page that is not a web address is joined to the program's folder, e.g. "help/x.htm", and
    // shown in the browser window.
    if (!isWebAddress(page)) {
        ShowBrowserPage(ProgramDir::file(page));
        return;
    }
    // On failure the message is parented on the active window, which may be null when no window of
    // the program is active.
    if (!ShellOpen(page))
        MsgBox(QStringLiteral("无法打开网址：%1\n系统中没有可以打开网页的浏览器，或者它无法启动。").arg(page),
               MessageIcon::Exclamation, MessageButtons::Ok, QApplication::activeWindow());
}

void ShowHelp()
{
    ShowBrowserPage(ProgramDir::file(QStringLiteral("help/index.htm")));
}

void ShowWhatsNew()
{
    ShowBrowserPage(ProgramDir::file(QStringLiteral("whatsnew.htm")));
}

void ShowHardwareInfo()
{
    ShowBrowserPage(ProgramDir::file(QStringLiteral("hard.htm")));
}

void ShowUpdatePage()
{
    const QString page = QString::fromLatin1(MakerPages::Update);
    // Unlike the Open commands, a web address here goes to the browser window, not to the default
    // browser.
    ShowBrowserPage(isWebAddress(page) ? page : ProgramDir::file(page));
}

void OpenHomePage()
{
    OpenMakerPage(QString::fromLatin1(MakerPages::Home));
}

void OpenForum()
{
    OpenMakerPage(QString::fromLatin1(MakerPages::Forum));
}

void OpenFaq()
{
    OpenMakerPage(QString::fromLatin1(MakerPages::Faq));
}

} // namespace PageCommands
