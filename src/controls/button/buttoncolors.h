#pragma once

#include "platform/gdi/colorref.h"

// The colour arithmetic of the button's looks. Inputs are RGB (a system-colour value must go
// through ResolveColor first); results are RGB.
namespace ButtonColors {

using Gdi::ColorRef;

// Channel-wise mean, halves to the even neighbour.
ColorRef MixColors(ColorRef a, ColorRef b);

// Each channel moved towards white: amount + (255 - amount) * channel / 255, integer division.
ColorRef WhitenColor(ColorRef colour, int amount);

// The platform's colour translation; a value it cannot translate gives -1 (0xFFFFFFFF).
ColorRef ResolveColor(quint32 value);

// The current RGB of a system colour (by its platform index).
ColorRef systemRgb(int index);

// The grey (g, g, g) of a colour, g = R/3 + G/3 + B/3 rounded, halves to even.
ColorRef GrayOfColor(ColorRef colour);

// The grey the grey-icon conversion gives a pixel: colours of its grey list stay as they are,
// any other becomes (v, v, v) with v = 0.59 G + 0.33 R + 0.11 B rounded and capped at 255.
ColorRef iconGray(ColorRef colour);

// Colour of line i (0..steps) of a ramp from `from` to `to`: each channel's step is
// (to - from) / steps rounded to single precision, and from + step * i is rounded half to even.
ColorRef rampColor(ColorRef from, ColorRef to, int steps, int i);

} // namespace ButtonColors
