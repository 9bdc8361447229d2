#pragma once

#include <QtGlobal>

namespace Gdi {

// A colour as the drawing code keeps it: 0x00BBGGRR, red in the lowest byte. A value with the
// high bit set names a system colour instead; translateColor (colortranslation.h) turns it into
// RGB, and the drawing calls expect it translated (they ignore the top byte).
using ColorRef = quint32;

// What reading a pixel outside a surface gives, and what a failed translation is reported as.
inline constexpr ColorRef InvalidColor = 0xFFFFFFFFu;

constexpr ColorRef rgb(int red, int green, int blue)
{
    return ColorRef(red & 255) | ColorRef(green & 255) << 8 | ColorRef(blue & 255) << 16;
}

constexpr int redOf(ColorRef c) { return int(c & 255); }
constexpr int greenOf(ColorRef c) { return int((c >> 8) & 255); }
constexpr int blueOf(ColorRef c) { return int((c >> 16) & 255); }

// The only conversions between this form and Qt's 0xAARRGGBB (a QRgb; always opaque).
constexpr quint32 toQRgb(ColorRef c)
{
    return 0xFF000000u | quint32(redOf(c)) << 16 | quint32(greenOf(c)) << 8 | quint32(blueOf(c));
}

constexpr ColorRef fromQRgb(quint32 c)
{
    return rgb(int((c >> 16) & 255), int((c >> 8) & 255), int(c & 255));
}

} // namespace Gdi
