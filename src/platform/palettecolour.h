#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// Gives `widget` one colour of its palette (a background, a text colour). Windows colour their
// controls this way rather than with style sheets: a control given a style sheet of its own keeps
// the application's font instead of its window's when the window has a style sheet too, or when
// the control is not yet in its window.
void setPaletteColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour);
