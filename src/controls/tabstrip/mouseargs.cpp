/*
 * Turns Qt mouse events into the strip's numeric codes: buttons and modifiers each become a 1/2/4
 * bit mask, and mouseArgs packs both with the event's position.
 */
#include "controls/tabstrip/mouseargs.h"

#include <QMouseEvent>

int mouseButtonCode(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0)
           | (buttons & Qt::MiddleButton ? 4 : 0);
}

int shiftCode(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
           | (modifiers & Qt::AltModifier ? 4 : 0);
}

MouseArgs mouseArgs(const QMouseEvent &event)
{
    // A move has no single changed button, since button() is NoButton for it, so every held button
    // is reported: left and right held together give 3.
    const Qt::MouseButtons buttons = event.type() == QEvent::MouseMove ? event.buttons()
                                                                       : Qt::MouseButtons(event.button());
    const QPointF p = event.position();
    return {mouseButtonCode(buttons), shiftCode(event.modifiers()), float(p.x()), float(p.y())};
}
