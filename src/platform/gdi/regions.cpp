/*
 * Builds QRegions, one row at a time, for polygons, plain rectangles and rounded rectangles.
 * Polygons are scan-converted per pixel row with even-odd pairing of edge crossings; rounded
 * rectangles test each pixel centre against the corner ellipses.
 */
#include "platform/gdi/regions.h"

#include <algorithm>
#include <cmath>

namespace Gdi {
namespace {

// ceil(a / b) for b != 0.
qint64 ceilDiv(qint64 a, qint64 b)
{
    // Flipping both signs keeps the quotient and makes the divisor positive; C++ division then
    // truncates towards zero, which is already the ceiling for a negative a.
    if (b < 0) {
        a = -a;
        b = -b;
    }
    const qint64 q = a / b;
    return (a % b != 0 && a > 0) ? q + 1 : q;
}

} // namespace

QRegion polygonRegion(const QList<QPoint> &points)
{
    QRegion region;
    if (points.size() < 3)
        return region;
    int top = points[0].y();
    int bottom = top;
    for (const QPoint &p : points) {
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    QList<qint64> crossings;
    // Rows top..bottom-1 only; the bottom-most vertex row is outside, as a bottom edge is.
    for (int y = top; y < bottom; ++y) {
        crossings.clear();
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QPoint a = points[i];
            const QPoint b = points[(i + 1) % points.size()];
            // Horizontal edges cross no row, and the half-open range [min y, max y) counts a
            // shared vertex for only one of its edges, keeping crossings paired.
            if (a.y() == b.y() || y < std::min(a.y(), b.y()) || y >= std::max(a.y(), b.y()))
                continue;
            // The first pixel at or right of the crossing.
            const qint64 num = qint64(a.x()) * (b.y() - a.y()) + qint64(y - a.y()) * (b.x() - a.x());
            // The crossing is a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y), kept as one fraction;
            // for the square (0,0),(4,0),(4,3),(0,3) each row gets crossings 0 and 4, giving
            // columns 0..3.
            crossings.append(ceilDiv(num, b.y() - a.y()));
        }
        std::sort(crossings.begin(), crossings.end());
        // Sorted crossings pair up as spans [c0, c1), [c2, c3) and so on, which is the even-odd
        // rule; a trailing odd crossing is dropped.
        for (qsizetype i = 0; i + 1 < crossings.size(); i += 2) {
            if (crossings[i + 1] > crossings[i])
                region += QRect(int(crossings[i]), y, int(crossings[i + 1] - crossings[i]), 1);
        }
    }
    return region;
}

QRegion rectRegion(const Rect &rect)
{
    return rect.isEmpty() ? QRegion() : QRegion(rect.toQRect());
}

QRegion roundRectRegion(const Rect &rect, int ellipseWidth, int ellipseHeight)
{
    // Swapped corners are put in order first.
    const Rect r{std::min(rect.left, rect.right), std::min(rect.top, rect.bottom),
                 std::max(rect.left, rect.right), std::max(rect.top, rect.bottom)};
    // Radii are half the ellipse size, capped at half the rectangle's side.
    const double rx = std::min(std::abs(ellipseWidth), r.width()) / 2.0;
    const double ry = std::min(std::abs(ellipseHeight), r.height()) / 2.0;
    auto inside = [&](int x, int y) {
        const double cx = x + 0.5;
        const double cy = y + 0.5;
        // The centre is clamped into the inner rectangle of corner-ellipse centres; a centre that
        // stays unclamped on either axis lies beside a straight side.
        const double ex = cx < r.left + rx ? r.left + rx : (cx > r.right - rx ? r.right - rx : cx);
        const double ey = cy < r.top + ry ? r.top + ry : (cy > r.bottom - ry ? r.bottom - ry : cy);
        if (ex == cx || ey == cy)
            return true; // beside a straight side
        // Only reached when both axes were clamped, so each radius is non-zero here.
        const double dx = (cx - ex) / rx;
        const double dy = (cy - ey) / ry;
        return dx * dx + dy * dy <= 1.0;
    };
    QRegion region;
    // Rows stop at bottom - 2 and columns at right - 2: with no rounding, (0, 0, 11, 11) gives
    // rows and columns 0..9.
    for (int y = r.top; y < r.bottom - 1; ++y) {
        int x = r.left;
        // Each row is scanned inward from both ends and kept as one span.
        while (x < r.right - 1 && !inside(x, y))
            ++x;
        int end = r.right - 1;
        while (end > x && !inside(end - 1, y))
            --end;
        if (end > x)
            region += QRect(x, y, end - x, 1);
    }
    return region;
}

} // namespace Gdi
