/*
 * Both entry points share showPage, which drops any loaded browser window before setting its
 * static start values.
 */
#include "windows/showbrowserpage.h"

#include "app/forms.h"
#include "windows/frmWeb.h"

namespace {

void showPage(const QString &page, bool print)
{
    // The unload must come first: a freshly loaded window reads StartURL and ifPrint as it loads.
    Forms::unload<frmWeb>();
    frmWeb::StartURL = page;
    frmWeb::ifPrint = print;
    frmWeb &window = Forms::get<frmWeb>();
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

void ShowBrowserPage(const QString &page)
{
    showPage(page, false);
}

void PrintBrowserPage(const QString &page)
{
    showPage(page, true);
}
