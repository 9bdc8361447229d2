/*
 * Hit-tests a widget against its children and keeps one flag, set by IsMouseInside and cleared by
 * left, so only the first exit reports true.
 */
#include "controls/tabstrip/pointertracking.h"

#include <QWidget>

bool IsCursorOverWindow(const QWidget *widget, QPoint position)
{
    return widget->rect().contains(position) && widget->childAt(position) == nullptr;
}

bool PointerTracking::IsMouseInside(const QWidget *widget, QPoint position)
{
    m_tracking = IsCursorOverWindow(widget, position);
    return m_tracking;
}

bool PointerTracking::left()
{
    const bool was = m_tracking;
    m_tracking = false;
    return was;
}
