#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// Helpers of the windows that show configuration rows as fields (the designer, the wizard).
namespace RowFields {

// Gives the field its background and text colour.
void colour(QWidget *field, const QColor &back, const QColor &text);

// A caption ending at the right edge of `geometry`, the buddy of `field`.
QLabel *rightLabel(const QString &text, QWidget *parent, const QRect &geometry, QWidget *field);

// Shows a text that changed in the model. A text the user is typing is already there and is left
// alone (caret and undo with it); a text the program set shows from its start.
void showLine(QLineEdit *edit, const QString &text);

} // namespace RowFields
