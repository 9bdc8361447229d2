#pragma once

#include "buttonevents.h"
#include "platform/gdi/colorref.h"
#include "platform/gdi/rounding.h"

#include <QImage>
#include <QList>
#include <QRegion>
#include <QString>

// The colour map a face should have, built from painting steps with inclusive extents in the
// order a look lists them, or from a statement of its regions (faceregions.h); later steps paint
// over earlier ones and everything is clipped to the surface. A pixel may carry the name of the
// part of the face it belongs to for the failure message. Tests compare a button's surface with
// it pixel by pixel.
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
    void name(int x, int y, const QString &where)
    {
        if (m_where.isEmpty())
            m_where.resize(W * H);
        m_where[y * W + x] = where;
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
                    return QStringLiteral("pixel (%1, %2)%3 is %4, not %5")
                        .arg(x).arg(y).arg(where(x, y), ButtonEvents::colorText(got), ButtonEvents::colorText(at(x, y)));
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
                    return QStringLiteral("shown pixel (%1, %2)%3 %4 is %5, not %6")
                        .arg(x).arg(y).arg(where(x, y), inside ? QStringLiteral("inside") : QStringLiteral("outside"))
                        .arg(ButtonEvents::colorText(got), ButtonEvents::colorText(want));
            }
        }
        return {};
    }

private:
    // The name of a pixel's part of the face, as " in <name>"; empty when it has none.
    QString where(int x, int y) const
    {
        return m_where.isEmpty() || m_where[y * W + x].isEmpty() ? QString() : QStringLiteral(" in ") + m_where[y * W + x];
    }

    QList<ColorRef> m_colours;
    QList<QString> m_where;
};
