#pragma once

#include "platform/gdi/rounding.h"

#include <QRect>

// Window layouts are given in twips: 15 to a pixel (at 96 dpi). A value becomes the nearest whole
// pixel (a half cannot occur: twips are whole numbers and 15 is odd).
namespace Twips {

inline constexpr int PerPixel = 15;

inline int toPixels(int twips)
{
    return Gdi::roundHalfEven(double(twips) / PerPixel);
}

inline QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

inline QRect rect(const QRect &twips)
{
    return rect(twips.x(), twips.y(), twips.width(), twips.height());
}

} // namespace Twips
