#pragma once

#include <QString>

// Where the open and save dialogs start: `preferred` (the folder of the file being edited) when it
// is an existing folder, else the last folder a dialog was confirmed in (kept in the settings,
// section "Settings", key "LastFolder") when that still exists, else the user's documents
// folder, else the home folder.
QString DialogStartFolder(const QString &preferred);

// The folder of `file` for a dialog's InitDir; empty when there is no file.
QString FolderOfFile(const QString &file);

// Keeps the folder of `chosenPath` as the last folder used.
void RememberDialogFolder(const QString &chosenPath);
