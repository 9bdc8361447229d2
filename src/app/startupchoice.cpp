/*
 * Pure text functions for start-up: they rebuild the command line, take a path from it, and choose
 * the first window from two settings.
 */
#include "app/startupchoice.h"

QString CommandLineText(const QStringList &arguments)
{
    // mid(1) drops the program itself; with no arguments the result is empty.
    return arguments.mid(1).join(QLatin1Char(' '));
}

QString CommandLinePath(const QString &commandLine)
{
    QString path = commandLine.trimmed();
    // Quotes are dropped only at the two ends, so ' "a b.ini" ' becomes a b.ini.
    if (path.endsWith(QLatin1Char('"')))
        path.chop(1);
    path = path.trimmed();
    if (path.startsWith(QLatin1Char('"')))
        path.remove(0, 1);
    return path.trimmed();
}

FirstWindow ChooseFirstWindow(const QString &showSplash, const QString &showDIYForm)
{
    // Any text other than "0", including an empty setting, shows the splash.
    if (showSplash.trimmed() != QLatin1String("0"))
        return FirstWindow::Splash;
    return showDIYForm.trimmed() == QLatin1String("1") ? FirstWindow::Designer : FirstWindow::Start;
}
