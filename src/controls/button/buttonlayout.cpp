/*
 * Pure layout helpers: the caption's text flags by alignment, and the fixed client and caption
 * rectangles.
 */
#include "controls/button/buttonlayout.h"

#include "controls/button/buttonalignment.h"

namespace ButtonLayout {

unsigned captionFormat(int captionAlign, unsigned previous)
{
    using namespace Gdi::TextFormat;
    // Every aligned format is single-line, so the WordBreak of NewButtonFormat is lost once any
    // known alignment applies.
    switch (ButtonAlignment(captionAlign)) {
    case ButtonAlignment::Centre: return SingleLine | VCenter | Center;
    case ButtonAlignment::Left: return SingleLine | VCenter;
    case ButtonAlignment::Right: return SingleLine | VCenter | Right;
    case ButtonAlignment::Top: return SingleLine | Center;
    case ButtonAlignment::Bottom: return SingleLine | Bottom | Center;
    // A number outside 0..4 keeps the previous format.
    default: return previous;
    }
}

Gdi::Rect clientRect(int width, int height)
{
    return {0, 0, width, height};
}

Gdi::Rect captionRect(int width, int height)
{
    // A 75 by 23 button gives (4, 4, 71, 19).
    return {4, 4, width - 4, height - 4};
}

} // namespace ButtonLayout
