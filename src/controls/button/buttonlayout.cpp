#include "controls/button/buttonlayout.h"

namespace ButtonLayout {

unsigned captionFormat(int captionAlign, unsigned previous)
{
    using namespace Gdi::TextFormat;
    switch (captionAlign) {
    case 0: return SingleLine | VCenter | Center;
    case 1: return SingleLine | VCenter;
    case 2: return SingleLine | VCenter | Right;
    case 3: return SingleLine | Center;
    case 4: return SingleLine | Bottom | Center;
    default: return previous;
    }
}

Gdi::Rect clientRect(int width, int height)
{
    return {0, 0, width, height};
}

Gdi::Rect captionRect(int width, int height)
{
    return {4, 4, width - 4, height - 4};
}

} // namespace ButtonLayout
