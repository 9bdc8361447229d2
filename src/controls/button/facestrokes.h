#pragma once

#include "controls/button/buttontoolkit.h"
#include "platform/gdi/devicecontext.h"

#include <initializer_list>

// The strokes the colour-rule looks are written in, each with inclusive extents, in terms of the
// toolkit's lines (end point left out) and ramps.
namespace FaceStrokes {

using Gdi::ColorRef;

// Rows top..bottom, each over columns left..right, from `from` on the top row to `to` on the
// bottom one. A one-column ramp has left == right.
inline void ramp(Gdi::DeviceContext &dc, int top, int bottom, int left, int right, ColorRef from, ColorRef to)
{
    ButtonToolkit::GradientLines(dc, from, to, left, top, right + 1, bottom - top);
}

// Columns left..right of row y, from `from` in the left column to `to` in the right one.
inline void span(Gdi::DeviceContext &dc, int y, int left, int right, ColorRef from, ColorRef to)
{
    ButtonToolkit::GradientSpan(dc, from, to, left, y, right, y + 1);
}

// Columns left..right of row y in one colour.
inline void row(Gdi::DeviceContext &dc, int y, int left, int right, ColorRef colour)
{
    dc.line(left, y, right + 1, y, colour);
}

// Rows top..bottom of column x in one colour.
inline void column(Gdi::DeviceContext &dc, int x, int top, int bottom, ColorRef colour)
{
    dc.line(x, top, x, bottom + 1, colour);
}

struct Point {
    int x, y;
};

// Single pixels in one colour.
inline void pixels(Gdi::DeviceContext &dc, std::initializer_list<Point> points, ColorRef colour)
{
    for (const Point p : points)
        dc.setPixel(p.x, p.y, colour);
}

// The outline of the soft looks on a W by H surface: a one-pixel outline whose left column and
// top and bottom rows stop two pixels short of the corners while the right column runs full
// height, the four pixels diagonally inside the corners in the outline colour, and eight dots
// that soften the corners.
inline void softOutline(Gdi::DeviceContext &dc, int W, int H, ColorRef outline, ColorRef dots)
{
    row(dc, 0, 2, W - 3, outline);
    column(dc, 0, 2, H - 3, outline);
    row(dc, H - 1, 2, W - 3, outline);
    column(dc, W - 1, 0, H - 1, outline);
    pixels(dc, {{1, 1}, {1, H - 2}, {W - 2, 1}, {W - 2, H - 2}}, outline);
    pixels(dc, {{1, 0}, {W - 2, 0}, {0, 1}, {0, H - 2}, {1, H - 1}, {W - 2, H - 1}, {W - 1, 1}, {W - 1, H - 2}}, dots);
}

} // namespace FaceStrokes
