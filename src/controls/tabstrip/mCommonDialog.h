#pragma once

#include <QString>

class QWidget;

// The open-file dialog of the tab strip's property page, over the program's common dialog.
namespace mCommonDialog {

// A filter written as descriptions and patterns separated by "|" in the dialog record's form:
// every "|" becomes a NUL, and one more NUL ends the list ("All Picture Files|*.bmp" gives
// "All Picture Files\0*.bmp\0").
QString BuildFilterString(const QString &filter);

// Shows the open-file dialog with the title, the filter ("description|patterns|...") and the
// default extension; the chosen file's path, or the empty string when the user cancels.
QString ShowOpenFileDialog(const QString &title, const QString &filter, const QString &defaultExtension,
                           QWidget *owner = nullptr);

} // namespace mCommonDialog
