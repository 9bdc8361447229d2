#pragma once

#include <QPoint>

class QWidget;

// Whether a point (in the widget's own pixels) lies over the widget itself: inside it and not
// over one of its visible child widgets.
bool IsCursorOverWindow(const QWidget *widget, QPoint position);

// Follows whether the pointer is over a widget itself, from the positions of the pointer moves
// the widget receives (its own, and those its children pass on), without grabbing the mouse.
// `tracking` stays true from the first move over the widget until the first move, or the
// leave notification, that finds it elsewhere; that one reports the exit.
class PointerTracking {
public:
    // True when the pointer is over the widget itself; starts or ends the tracking.
    bool IsMouseInside(const QWidget *widget, QPoint position);
    // The pointer left the widget (leave notification, or it entered a child): ends the
    // tracking and returns whether it was on, that is whether the exit is news.
    bool left();
    bool tracking() const { return m_tracking; }

private:
    bool m_tracking = false;
};
