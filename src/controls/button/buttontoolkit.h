#pragma once

#include "platform/gdi/devicecontext.h"
#include "platform/picture.h"

#include <QRegion>

// The drawing routines every look of the button is built on, beyond the device context's own
// fills, outlines, lines and pixels.
namespace ButtonToolkit {

using Gdi::ColorRef;

// The platform's edge drawing on the box (x, y, w, h) given in single precision: the rectangle
// is (round(x), round(y), round(x + w), round(y + h)), halves to even.
void EdgeBox(Gdi::DeviceContext &dc, float x, float y, float w, float h, unsigned edge, unsigned sides);

// The etched frame: an outline in c1, a second one a pixel down and right in c2, the two outer
// corners in c3 and the two inner ones in the mean of c2 and c1.
void DoubleFrame(Gdi::DeviceContext &dc, int x, int y, int w, int h, ColorRef c1, ColorRef c2, ColorRef c3);

// count + 1 rows from (x1, y + i) towards x2 (not painted), from `from` at the top to `to`.
// A negative count draws nothing.
void GradientLines(Gdi::DeviceContext &dc, ColorRef from, ColorRef to, int x1, int y, int x2, int count);

// x2 - x1 + 1 columns from (x1 + i, y1) towards y2 (not painted), from `from` at the left.
void GradientSpan(Gdi::DeviceContext &dc, ColorRef from, ColorRef to, int x1, int y1, int x2, int y2);

// The icon in grey at (x, y), `width` by `height` (0: the icon's own size). False, and nothing
// drawn, for an empty icon or one without colours of its own (a monochrome picture).
bool PaintIconGrayscale(Gdi::DeviceContext &dc, const Picture &icon, int x = 0, int y = 0,
                        int height = 0, int width = 0);

// The window regions of the looks, for a surface of width by height pixels.
QRegion RegionChamferSmall(int width, int height);
QRegion RegionChamferLarge(int width, int height);
QRegion RegionRounded(int width, int height);

} // namespace ButtonToolkit
