#pragma once

#include <QString>
#include <QStringList>

// The start-up decisions that need no window.

// The command line as one text: the program's arguments (without the program itself) joined by
// one blank, as the platform would have handed it over whole.
QString CommandLineText(const QStringList &arguments);

// The path a command line names: blanks trimmed and a final double quote dropped, trimmed again
// and a first double quote dropped, trimmed once more. A quoted path followed by more text keeps
// its text after the path, so its ending is not a configuration file's.
QString CommandLinePath(const QString &commandLine);

enum class FirstWindow { Splash, Designer, Start };

// The first window by the settings ShowSplash and ShowDIYForm, each compared with its blanks
// trimmed: the splash unless ShowSplash is "0" (an absent setting is not), else the designer when
// ShowDIYForm is "1", else the start window. The splash's LoadFM uses the second half.
FirstWindow ChooseFirstWindow(const QString &showSplash, const QString &showDIYForm);
