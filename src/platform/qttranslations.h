#pragma once

class QCoreApplication;

// Makes Qt's own texts (message box buttons, the file and print dialogs) Simplified Chinese, the
// language of the rest of the program. Returns false when Qt's translation files are not
// installed; Qt then keeps its English texts.
bool InstallQtTranslations(QCoreApplication &app);
