#pragma once

#include "platform/gdi/colorref.h"
#include "platform/gdi/rect.h"

#include <QString>

namespace Gdi {
class DeviceContext;
}

// The strip's colour and drawing routines on top of the device context.

// The colour resolved to RGB (a system colour translated; one that cannot be is black), then
// each of red, green and blue moved by `offset` and clamped to 0..255.
Gdi::ColorRef OffsetColor(quint32 colour, int offset);

// Bands of a colour ramp over `rect`, from `startColor` at its bottom edge (direction 0) or right
// edge (any other direction) towards `endColor`: the band height is length / 255 (at least 1),
// and there are length / band height + 1 bands. `rect` is left with its bottom (or right) edge at
// the last band's top (or left) edge. `length` must be at least 1.
void DrawGradient(Gdi::DeviceContext &dc, quint32 endColor, quint32 startColor, Gdi::Rect &rect,
                  int length, int direction);

// Fills the rectangle in the colour, or frames it with a 1-pixel border; `colour` is replaced by
// its resolved RGB value.
void DrawRectangle(Gdi::DeviceContext &dc, const Gdi::Rect &rect, quint32 &colour, bool fill);

// Measures the whole text in the context's font without drawing: `rect` keeps its left and top,
// its right becomes left + the widest line and its bottom top + the height of all lines.
void MeasureText(Gdi::DeviceContext &dc, const QString &text, Gdi::Rect &rect);
