#pragma once

#include "controls/button/skinbutton.h"
#include "platform/gdi/colorref.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QString>
#include <QTest>

// What the button tests do to a button as the pointer and the keyboard would, and how they name
// a colour in a failure message.
namespace ButtonEvents {

inline void enter(QWidget *button)
{
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(button, &event);
}

inline void leave(QWidget *button)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(button, &event);
}

// Brings a running button to a visual state (1 normal, 2 hot, 3 pressed, 4 disabled), giving it
// the focus first when asked.
inline void bringTo(skinButton *button, int state, bool focus)
{
    if (focus) {
        QFocusEvent in(QEvent::FocusIn);
        QCoreApplication::sendEvent(button, &in);
    }
    switch (state) {
    case 2: enter(button); break;
    case 3: QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5)); break;
    case 4: button->setEnabled(false); break;
    default: break;
    }
}

inline QString colorText(Gdi::ColorRef color)
{
    return QStringLiteral("(%1, %2, %3)").arg(Gdi::redOf(color)).arg(Gdi::greenOf(color)).arg(Gdi::blueOf(color));
}

} // namespace ButtonEvents
