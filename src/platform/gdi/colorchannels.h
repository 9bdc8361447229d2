#pragma once

#include "platform/gdi/colorref.h"

namespace Gdi {

// Adds amount to each of R, G and B and clamps each to 0..255; the top byte of the colour is
// ignored and the result is plain RGB. Chained additions clamp after each step.
ColorRef AddToChannels(ColorRef colour, int amount);

} // namespace Gdi
