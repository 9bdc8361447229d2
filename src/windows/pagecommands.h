#pragma once

#include <QString>

// The commands the start window and the designer's menus share that show a page: the local pages
// and the help in the browser window, the maker's pages in the user's default browser.
namespace PageCommands {

void ShowHelp();         // help/index.htm of the program's folder
void ShowWhatsNew();     // whatsnew.htm
void ShowHardwareInfo(); // hard.htm
void ShowUpdatePage();   // the maker's update page, in the browser window
void OpenHomePage();     // the maker's home page (see OpenMakerPage)
void OpenForum();
void OpenFaq();

// A maker's page (app/makerpages.h): a web address in the user's default browser, saying so
// when the desktop cannot open it; a page of the help in the browser window.
void OpenMakerPage(const QString &page);

} // namespace PageCommands
