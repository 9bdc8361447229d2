#pragma once

#include "platform/gdi/devicecontext.h"

namespace Gdi {

// The kinds of edge: an outer and an inner ring, each raised or sunken.
namespace Edge {
enum : unsigned {
    RaisedOuter = 0x1,
    SunkenOuter = 0x2,
    RaisedInner = 0x4,
    SunkenInner = 0x8,
    Raised = RaisedOuter | RaisedInner,
    Sunken = SunkenOuter | SunkenInner,
};
} // namespace Edge

// The sides an edge is drawn on.
namespace EdgeSide {
enum : unsigned {
    Left = 0x1,
    Top = 0x2,
    Right = 0x4,
    Bottom = 0x8,
    All = Left | Top | Right | Bottom,
};
} // namespace EdgeSide

// The 3-D edge on the rectangle, from the current system colours. The outer ring lies on the
// rectangle's outermost pixels, the inner ring one pixel further in on each side drawn. In each
// ring the top and left side are drawn first and the bottom and right side over them, each side
// running the full length of the ring, so the top-right and bottom-left corners take the bottom
// and right colour. Colours (top and left / bottom and right):
//   raised outer: 3-D light / dark shadow      raised inner: button highlight / button shadow
//   sunken outer: button shadow / highlight    sunken inner: dark shadow / 3-D light
void drawEdge(DeviceContext &dc, const Rect &rect, unsigned edge, unsigned sides);

} // namespace Gdi
