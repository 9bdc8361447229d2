#pragma once

#include "buttonevents.h"
#include "platform/gdi/colorref.h"
#include "platform/gdi/rounding.h"

#include <QImage>
#include <QList>
#include <QRegion>
#include <QString>

#include <algorithm>

// The colour map a face should have, built from painting steps with inclusive extents in the
// order a look lists them; later steps paint over earlier ones and everything is clipped to the
// surface. Tests compare a button's surface with it pixel by pixel.
class FaceMap {
public:
    using ColorRef = Gdi::ColorRef;

    FaceMap(int width, int height, ColorRef fill) : W(width), H(height), m_colours(width * height, fill) {}

    const int W, H;

    // Line i of n of a ramp: the channel step rounded to single precision, the line rounded half
    // to even.
    static ColorRef rampLine(ColorRef from, ColorRef to, int n, int i)
    {
        auto channel = [&](int shift) {
            const int f = int((from >> shift) & 255), t = int((to >> shift) & 255);
            const float step = float(t - f) / float(n);
            return Gdi::roundHalfEven(f + double(step) * i);
        };
        return Gdi::rgb(channel(0), channel(8), channel(16));
    }

    void fill(ColorRef colour) { std::fill(m_colours.begin(), m_colours.end(), colour); }
    void pixel(int x, int y, ColorRef colour)
    {
        if (x >= 0 && y >= 0 && x < W && y < H)
            m_colours[y * W + x] = colour;
    }
    void box(int left, int top, int right, int bottom, ColorRef colour)
    {
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                pixel(x, y, colour);
    }
    void row(int y, int left, int right, ColorRef colour) { box(left, y, right, y, colour); }
    void column(int x, int top, int bottom, ColorRef colour) { box(x, top, x, bottom, colour); }
    // Rows top..bottom over columns left..right, `from` on the top row.
    void ramp(int top, int bottom, int left, int right, ColorRef from, ColorRef to)
    {
        for (int y = top; y <= bottom; ++y)
            row(y, left, right, rampLine(from, to, bottom - top, y - top));
    }
    // Columns left..right of row y, `from` in the left column.
    void span(int y, int left, int right, ColorRef from, ColorRef to)
    {
        for (int x = left; x <= right; ++x)
            pixel(x, y, rampLine(from, to, right - left, x - left));
    }

    // The outline of the soft looks: left column and top and bottom rows two pixels short of the
    // corners, the right column full height, the four pixels inside the corners in the outline
    // colour, and eight dots at the corners.
    void softOutline(ColorRef outline, ColorRef dots)
    {
        row(0, 2, W - 3, outline);
        column(0, 2, H - 3, outline);
        row(H - 1, 2, W - 3, outline);
        column(W - 1, 0, H - 1, outline);
        for (const QPoint p : {QPoint(1, 1), QPoint(1, H - 2), QPoint(W - 2, 1), QPoint(W - 2, H - 2)})
            pixel(p.x(), p.y(), outline);
        for (const QPoint p : {QPoint(1, 0), QPoint(W - 2, 0), QPoint(0, 1), QPoint(0, H - 2), QPoint(1, H - 1),
                               QPoint(W - 2, H - 1), QPoint(W - 1, 1), QPoint(W - 1, H - 2)})
            pixel(p.x(), p.y(), dots);
    }

    ColorRef at(int x, int y) const { return m_colours[y * W + x]; }

    // The first pixel where the image differs, as text; empty when the image is the map.
    QString differenceFrom(const QImage &image) const
    {
        if (image.size() != QSize(W, H))
            return QStringLiteral("the surface is %1x%2").arg(image.width()).arg(image.height());
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                const ColorRef got = Gdi::fromQRgb(image.pixel(x, y));
                if (got != at(x, y))
                    return QStringLiteral("pixel (%1, %2) is %3, not %4")
                        .arg(x).arg(y).arg(ButtonEvents::colorText(got), ButtonEvents::colorText(at(x, y)));
            }
        }
        return {};
    }

    // The same for what a window shows: the map inside the region, `background` outside it.
    QString differenceFromShown(const QImage &shown, const QRegion &region, ColorRef background) const
    {
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                const bool inside = region.contains(QPoint(x, y));
                const ColorRef want = inside ? at(x, y) : background;
                const ColorRef got = Gdi::fromQRgb(shown.pixel(x, y));
                if (got != want)
                    return QStringLiteral("shown pixel (%1, %2) %3 is %4, not %5")
                        .arg(x).arg(y).arg(inside ? "inside" : "outside")
                        .arg(ButtonEvents::colorText(got), ButtonEvents::colorText(want));
            }
        }
        return {};
    }

private:
    QList<ColorRef> m_colours;
};
