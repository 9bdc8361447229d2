#pragma once

#include <QStyledItemDelegate>

class QFontMetrics;

// A text its box cuts short shows whole as the box's tip; a text shown whole needs none. So do
// the designer's row boxes (EditCombo) and the cells of the lists.

// The text when `room` pixels cannot show it whole in the font of `metrics`; empty when they can.
QString CutTextTip(const QFontMetrics &metrics, const QString &text, int room);

// An item view's cells with the tip of CutTextTip, measured against the room the style leaves
// the text in its column as the view stands (a column the user widened may show it whole). The
// item's own tip (a row's note) follows on the next line; a cell its column shows whole keeps
// just that.
class CutTextTipDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
};
