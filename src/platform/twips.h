#pragma once

#include <QRect>

// Window layouts are given in twips: 15 to a pixel (at 96 dpi); integer division rounds towards
// zero.
namespace Twips {

inline constexpr int PerPixel = 15;

constexpr int toPixels(int twips)
{
    return twips / PerPixel;
}

inline QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

} // namespace Twips
