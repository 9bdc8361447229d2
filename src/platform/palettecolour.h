#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// Gives `widget` one colour of its palette (a background, a text colour). Windows colour their
// controls this way rather than with style sheets: a control with a style sheet of its own, in a
// window with one or placed before it is in its window, keeps the application's font instead of
// the window's.
void setPaletteColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour);
