/*
 * A child widget that paints a background colour with its image over it and forwards mouse input
 * as signals; moves carry rounded positions, and leaving reports (-1, -1).
 */
#include "controls/tabstrip/scrollbutton.h"

#include "platform/gdi/rounding.h"

#include <QMouseEvent>
#include <QPainter>

ScrollButton::ScrollButton(QWidget *parent) : QWidget(parent)
{
    // The paint event covers every pixel itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tracking lets moves arrive with no button held, so hovering can be followed.
    setMouseTracking(true);
}

void ScrollButton::setBackColor(Gdi::ColorRef colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(Gdi::toQRgb(colour)));
    setPalette(pal);
}

void ScrollButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.drawImage(0, 0, m_image);
}

void ScrollButton::mousePressEvent(QMouseEvent *event) { Q_EMIT pressed(mouseArgs(*event)); }

void ScrollButton::mouseReleaseEvent(QMouseEvent *) { Q_EMIT released(); }

// The second press of a double click does nothing: the buttons have no double-click behaviour.
void ScrollButton::mouseDoubleClickEvent(QMouseEvent *) {}

void ScrollButton::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT pointerMoved(QPoint(Gdi::roundHalfEven(event->position().x()),
                               Gdi::roundHalfEven(event->position().y())));
}

// (-1, -1) lies outside the button's rectangle, so a receiver that tests containment sees that the
// pointer has gone.
void ScrollButton::leaveEvent(QEvent *) { Q_EMIT pointerMoved(QPoint(-1, -1)); }
