/*
 * Copies the widget's palette, changes one role and sets it back.
 */
#include "platform/palettecolour.h"

#include <QWidget>

void setPaletteColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}
