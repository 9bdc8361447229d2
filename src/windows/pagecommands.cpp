#include "windows/pagecommands.h"

#include "app/makerpages.h"
#include "platform/programdir.h"
#include "platform/settingsstore.h"
#include "platform/shellopen.h"
#include "windows/showbrowserpage.h"

namespace PageCommands {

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
    ShowBrowserPage(QString::fromLatin1(MakerPages::Update));
}

void OpenHomePage()
{
    ShellOpen(QString::fromLatin1(MakerPages::Home));
}

void OpenForum()
{
    ShellOpen(QString::fromLatin1(MakerPages::Forum));
}

void OpenFaq()
{
    ShellOpen(QString::fromLatin1(MakerPages::Faq));
}

void ShowHardwarePrices()
{
    if (SettingsStore::GetSetting(QStringLiteral("SetBJ"), QStringLiteral("IfYes")) == QLatin1String("2"))
        ShowBrowserPage(ProgramDir::file(QStringLiteral("bj.htm")));
}

} // namespace PageCommands
