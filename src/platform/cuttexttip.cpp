/*
 * Decides whether a text is cut short by comparing its pixel width with the room it gets, and in
 * item views shows the whole text as a tip ahead of the item's own tip.
 */
#include "platform/cuttexttip.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

QString CutTextTip(const QFontMetrics &metrics, const QString &text, int room)
{
    // A text exactly as wide as the room counts as shown whole and gets no tip.
    return metrics.horizontalAdvance(text) > room ? text : QString();
}

bool CutTextTipDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                   const QModelIndex &index)
{
    // Any other event, or a tip over no item, keeps the default handling.
    if (!event || !view || event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // The style draws the text in its rectangle less a margin on either side, and elides it there.
    const QStyle *style = view->style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view).width() - 2 * margin;
    const QString whole = CutTextTip(cell.fontMetrics, cell.text, room);
    if (whole.isEmpty())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString own = index.data(Qt::ToolTipRole).toString();
    // Returning true tells the view that the tip is handled, so the default tip does not replace
    // it.
    QToolTip::showText(event->globalPos(), own.isEmpty() ? whole : whole + QLatin1Char('\n') + own, view);
    return true;
}
