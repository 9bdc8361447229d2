/*
 * Puts a window on top by setting the stays-on-top flag, then restores the visibility and place
 * that changing the flag loses.
 */
#include "windows/settopmost.h"

#include <QWidget>

void SetTopMost(QWidget *window)
{
    if (!window)
        return;
    const bool visible = window->isVisible();
    // Both are taken before the flag changes, so a shown window comes back where it was.
    const QRect geometry = window->geometry();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true); // hides a shown window
    if (visible) {
        window->setGeometry(geometry);
        window->show();
    }
    window->raise();
    window->activateWindow();
}
