#pragma once

#include "platform/gdi/rect.h"
#include "platform/gdi/textformat.h"
#include "platform/twips.h"

// The layout step's rules: the smallest size, the client and caption rectangles and the text
// flags of the caption by its alignment.
namespace ButtonLayout {

// A new button's caption format, before any alignment: word break and centring.
inline constexpr unsigned NewButtonFormat = Gdi::TextFormat::WordBreak | Gdi::TextFormat::Center;

// The smallest side of a button: 300 twips, 20 pixels.
inline constexpr int MinimumTwips = 300;
inline constexpr int MinimumPixels = MinimumTwips / Twips::PerPixel;

// The caption format for an alignment (0 centre, 1 left, 2 right, 3 top, 4 bottom); any other
// alignment keeps `previous`.
unsigned captionFormat(int captionAlign, unsigned previous);

Gdi::Rect clientRect(int width, int height);
// The caption's rectangle: 4 pixels inside the client rectangle.
Gdi::Rect captionRect(int width, int height);

} // namespace ButtonLayout
