#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs a command that opens a window and returns the object name of the window it opened: a modal
// one is closed again once it shows, so that the command returns; a modeless one is the visible
// top-level window named `expected`, left open. Empty when no such window came up.
inline QString openedWindow(const std::function<void()> &command, const QString &expected)
{
    QString opened;
    QTimer::singleShot(0, qApp, [&opened] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened = modal->objectName();
            modal->close();
        }
    });
    command();
    if (!opened.isEmpty())
        return opened;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == expected && w->isVisible())
            return expected;
    }
    return {};
}
