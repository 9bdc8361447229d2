/*
 * Moves the window's centre onto the centre of its screen's free area; without a screen nothing
 * moves.
 */
#include "platform/centreonscreen.h"

#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget *window)
{
    if (const QScreen *screen = window->screen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}
