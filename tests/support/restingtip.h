#pragma once

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

// The tip an item view shows when the pointer rests on the middle of the item at `index`; empty
// when it shows none. A tip still up from before is closed first.
inline QString restingTip(QAbstractItemView *view, const QModelIndex &index)
{
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("(an earlier tip stays up)");
    const QPoint at = view->visualRect(index).center();
    QHelpEvent rest(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(view->viewport(), &rest);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}
