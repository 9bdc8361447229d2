/*
 * Helpers for field widgets. colour recolours two palette roles, rightLabel makes a right-aligned
 * caption buddied to its field, and showLine writes model text only when it differs.
 */
#include "controls/partrow/rowfields.h"

#include <QLabel>
#include <QLineEdit>

namespace RowFields {

void colour(QWidget *field, const QColor &back, const QColor &text)
{
    // Only Base and Text change on a copy of the field's palette; every other role keeps its
    // current colour.
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, back);
    palette.setColor(QPalette::Text, text);
    field->setPalette(palette);
}

QLabel *rightLabel(const QString &text, QWidget *parent, const QRect &geometry, QWidget *field)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(geometry);
    label->setBuddy(field);
    return label;
}

void showLine(QLineEdit *edit, const QString &text)
{
    if (edit->text() == text)
        return;
    edit->setText(text);
    edit->setCursorPosition(0);
}

} // namespace RowFields
