#pragma once

#include "platform/gdi/rect.h"

#include <QList>
#include <QPoint>
#include <QRegion>

namespace Gdi {

// Window regions, as QRegions a widget applies with setMask. A pixel is named by its top-left
// corner.

// The polygon with the alternate (even-odd) fill: pixel (x, y) belongs when the point (x, y)
// lies inside, a point on a left or top edge counting as inside and one on a right or bottom
// edge as outside. So the polygon (0, 0), (w, 0), (w, h), (0, h) gives columns 0..w-1 and rows
// 0..h-1, and a cut from (0, 2) to (2, 0) leaves out (0, 0), (1, 0) and (0, 1).
QRegion polygonRegion(const QList<QPoint> &points);

// Columns left..right-1, rows top..bottom-1.
QRegion rectRegion(const Rect &rect);

// The rounded rectangle from (left, top) to (right, bottom) with corner ellipses
// ellipseWidth by ellipseHeight (each cut to the rectangle's size): pixel (x, y) belongs when
// its centre (x + 0.5, y + 0.5) lies inside that shape, and, like the platform's, the region
// leaves out the last column and row as well: a button W by H asks for (0, 0, W + 1, H + 1).
QRegion roundRectRegion(const Rect &rect, int ellipseWidth, int ellipseHeight);

} // namespace Gdi
