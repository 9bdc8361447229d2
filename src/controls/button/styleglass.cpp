// Style 9: a glass-like face. A strong vertical ramp in the middle, bright and dark edge ramps,
// short column ramps that model the bevel in the upper and lower halves of both sides, a light
// top rim with a short highlight streak at the top right, a dark bottom edge and a small
// diagonal at the bottom-right corner. Every state draws the same figure from its own base.

#include "controls/button/buttonstyles.h"

#include "controls/button/buttoncolors.h"
#include "controls/button/buttonstate.h"
#include "controls/button/facestrokes.h"
#include "platform/gdi/colorchannels.h"
#include "platform/gdi/rounding.h"
#include "platform/gdi/systemcolors.h"

using Gdi::AddToChannels;
using Gdi::ColorRef;
using namespace FaceStrokes;

namespace ButtonStyles {

void PaintStyleGlass(ButtonSurface &s, const FaceInputs &in)
{
    const int W = s.width(), H = s.height();
    Gdi::DeviceContext &dc = s.dc();
    const ColorRef systemFace = ButtonColors::systemRgb(Gdi::SystemColor::BtnFace);
    const ColorRef FB = in.useCustomColors ? in.backColor : systemFace;
    const ColorRef FH = in.useCustomColors ? in.highlightColor : systemFace;
    ColorRef b;
    switch (in.state) {
    case StateHot: b = AddToChannels(FH, 1); break;
    case StatePressed: b = AddToChannels(FH, 24); break;
    case StateDisabled: b = AddToChannels(FB, 15); break;
    default: b = AddToChannels(FB, -15); break;
    }
    auto c = [b](int n) { return AddToChannels(b, n); };
    // Half the height less k, rounded half to even.
    auto R = [H](int k) { return Gdi::roundHalfEven(H / 2.0 - k); };

    s.setBackColor(b);
    ramp(dc, 2, H - 4, 5, W - 6, c(32), c(-32));
    ramp(dc, 0, H - 4, 0, 0, c(128), c(-128));

    // The left bevel: upper half, then lower half.
    ramp(dc, 4, 4 + R(7), 2, 2, b, c(-37));
    ramp(dc, 3, 3 + R(7), 3, 3, b, c(-53));
    ramp(dc, 2, 2 + R(7), 4, 4, b, c(-37));
    ramp(dc, 2, 2 + R(4), 5, 5, c(37), c(5));
    ramp(dc, R(2), R(2) + R(5), 2, 2, c(-37), c(-32));
    ramp(dc, R(3), 2 * R(3), 3, 3, c(-53), c(-32));
    ramp(dc, R(4), R(4) + R(1), 4, 4, c(-37), c(-32));
    ramp(dc, R(4), R(4) + R(3), 5, 5, c(5), c(-5));
    span(dc, H - 5, 5, 12, c(-53), c(-32));
    span(dc, H - 6, 4, 7, c(-56), c(-32));
    span(dc, H - 7, 3, 5, c(-37), c(-32));

    // The right edge and bevel.
    ramp(dc, 0, H - 4, W - 2, W - 2, c(128), c(-128));
    ramp(dc, 0, R(0), W - 1, W - 1, c(128), c(-48));
    ramp(dc, R(0), R(0) + R(4), W - 1, W - 1, c(-64), c(-8));
    ramp(dc, 4, 4 + R(5), W - 4, W - 4, b, c(-37));
    ramp(dc, 3, 3 + R(4), W - 5, W - 5, b, c(-48));
    ramp(dc, 2, 2 + R(3), W - 6, W - 6, b, c(-37));
    ramp(dc, 2, 2 + R(4), W - 7, W - 7, c(37), c(5));
    ramp(dc, R(0), R(0) + R(5), W - 4, W - 4, c(-37), c(-21));
    ramp(dc, R(0), R(0) + R(5), W - 5, W - 5, c(-48), c(-37));
    ramp(dc, R(0), R(0) + R(4), W - 6, W - 6, c(-37), c(-53));
    ramp(dc, R(0), R(0) + R(4), W - 7, W - 7, c(-5), c(-37));
    span(dc, H - 4, W - 15, W - 7, c(-32), c(-53));

    // The top rim and the highlight streak.
    row(dc, 0, 3, W - 4, c(48));
    row(dc, 1, 1, W - 2, c(48));
    row(dc, 1, 5, W - 6, b);
    span(dc, 2, W - 11, W - 4, c(32), b);
    span(dc, 3, W - 10, W - 5, c(32), b);
    span(dc, 4, W - 9, W - 6, c(32), b);
    dc.setPixel(6, 3, c(128));

    // The bottom edge and the corner.
    row(dc, H - 1, 3, W - 4, c(-16));
    row(dc, H - 2, 2, W - 4, c(-128));
    row(dc, H - 3, 7, W - 8, b);
    dc.setPixel(1, H - 3, c(-112));
    dc.setPixel(W - 3, H - 3, c(-112));
    pixels(dc, {{W - 4, H - 1}, {W - 3, H - 2}, {W - 2, H - 3}}, c(-21));
}

} // namespace ButtonStyles
