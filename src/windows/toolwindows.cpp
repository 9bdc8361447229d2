/*
 * Opens the tool windows for the shared commands. The wizard and the price viewer are shown
 * modelessly and brought to the front, while the recommended-hardware and example windows run
 * modally through exec. Each window comes from Forms::get.
 */
#include "windows/toolwindows.h"

#include "app/forms.h"
#include "platform/programdir.h"
#include "platform/settingsstore.h"
#include "windows/frmExample.h"
#include "windows/frmPrice.h"
#include "windows/frmRecommend.h"
#include "windows/frmWiz.h"
#include "windows/showbrowserpage.h"

namespace ToolWindows {

void ShowWizard()
{
    // Nothing opens when Forms::unload returns false.
    if (!Forms::unload<frmWiz>())
        return;
    frmWiz &wizard = Forms::get<frmWiz>();
    wizard.show();
    wizard.raise();
    wizard.activateWindow();
}

void ShowRecommendedHardware()
{
    // exec blocks until the window closes.
    Forms::get<frmRecommend>().exec();
}

void ShowExamples()
{
    Forms::get<frmExample>().exec();
}

void ShowHardwarePrices()
{
    // The setting must equal "2" exactly. The browser page opens first; the viewer is then raised
    // and activated after it.
    if (SettingsStore::GetSetting(QStringLiteral("SetBJ"), QStringLiteral("IfYes")) == QLatin1String("2"))
        ShowBrowserPage(ProgramDir::file(QStringLiteral("bj.htm")));
    frmPrice &viewer = Forms::get<frmPrice>();
    viewer.show();
    viewer.raise();
    viewer.activateWindow();
}

} // namespace ToolWindows
