#pragma once

#include <QRect>

namespace Gdi {

// A rectangle as the drawing code gives it: left, top, right, bottom, where right and bottom lie
// one pixel outside the area ((0, 0, 10, 5) covers columns 0..9 and rows 0..4).
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }

    constexpr Rect translated(int dx, int dy) const
    {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
    // Grows by dx on the left and right and by dy on the top and bottom (negative shrinks).
    constexpr Rect inflated(int dx, int dy) const
    {
        return {left - dx, top - dy, right + dx, bottom + dy};
    }
    constexpr Rect intersected(const Rect &o) const
    {
        Rect r{left > o.left ? left : o.left, top > o.top ? top : o.top,
               right < o.right ? right : o.right, bottom < o.bottom ? bottom : o.bottom};
        return r.isEmpty() ? Rect{} : r;
    }

    // Qt's form, built from the width and height (never from QRect::right()).
    QRect toQRect() const { return QRect(left, top, width(), height()); }
    static Rect fromQRect(const QRect &r)
    {
        return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
    }

    friend constexpr bool operator==(const Rect &, const Rect &) = default;
};

} // namespace Gdi
