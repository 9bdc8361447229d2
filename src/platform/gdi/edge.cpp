/*
 * Draws 3-D edges as one or two 1-pixel rings from the current system colours. The outer ring, if
 * any, is drawn on the rectangle's edge pixels, then the rectangle shrinks on the drawn sides and
 * the inner ring is drawn there.
 */
#include "platform/gdi/edge.h"

#include "platform/gdi/systemcolors.h"

namespace Gdi {
namespace {

ColorRef system(int index) { return systemColor(index).value_or(0); }

void ring(DeviceContext &dc, const Rect &r, unsigned sides, ColorRef topLeft, ColorRef bottomRight)
{
    // Each side is a 1-pixel strip along the full ring; top and left go first, so bottom and right
    // overwrite the shared corners.
    if (r.isEmpty())
        return;
    if (sides & EdgeSide::Top)
        dc.fillRect({r.left, r.top, r.right, r.top + 1}, topLeft);
    if (sides & EdgeSide::Left)
        dc.fillRect({r.left, r.top, r.left + 1, r.bottom}, topLeft);
    if (sides & EdgeSide::Bottom)
        dc.fillRect({r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
    if (sides & EdgeSide::Right)
        dc.fillRect({r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

} // namespace

void drawEdge(DeviceContext &dc, const Rect &rect, unsigned edge, unsigned sides)
{
    using namespace SystemColor;
    Rect r = rect;
    if (edge & (Edge::RaisedOuter | Edge::SunkenOuter)) {
        // If both outer flags are set, the raised outer ring is the one drawn.
        if (edge & Edge::RaisedOuter)
            ring(dc, r, sides, system(Light3D), system(DarkShadow3D));
        else
            ring(dc, r, sides, system(BtnShadow), system(BtnHighlight));
        // Only sides actually drawn move in, so for (0, 0, 10, 10) on all sides the inner ring
        // lies on (1, 1, 9, 9).
        r = {r.left + ((sides & EdgeSide::Left) ? 1 : 0), r.top + ((sides & EdgeSide::Top) ? 1 : 0),
             r.right - ((sides & EdgeSide::Right) ? 1 : 0), r.bottom - ((sides & EdgeSide::Bottom) ? 1 : 0)};
    }
    // Raised inner wins over sunken inner when both are set; the inner ring is drawn without an
    // outer one too.
    if (edge & Edge::RaisedInner)
        ring(dc, r, sides, system(BtnHighlight), system(BtnShadow));
    else if (edge & Edge::SunkenInner)
        ring(dc, r, sides, system(DarkShadow3D), system(Light3D));
}

} // namespace Gdi
