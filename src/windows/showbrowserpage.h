#pragma once

#include <QString>

// Shows a local page (full path) or a web address in the browser window: unloads the window if it
// is loaded, so that it loads afresh at its stored place, then shows it modeless on the page.
// Any print request still pending from an earlier page is dropped.
void ShowBrowserPage(const QString &page);

// The same, and the window prints the page through the print dialog once it has loaded.
void PrintBrowserPage(const QString &page);
