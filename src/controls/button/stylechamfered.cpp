// Style 8, the look of the program's command buttons: a softly graded face in a one-pixel frame,
// a light inner edge along the top and left, a lighter shadow outside the frame on the right and
// at the bottom. The chamfered corners come from the window region.

#include "controls/button/buttonstyles.h"

#include "controls/button/buttoncolors.h"
#include "controls/button/buttontoolkit.h"
#include "platform/gdi/colorchannels.h"
#include "platform/gdi/systemcolors.h"

using Gdi::AddToChannels;
using Gdi::ColorRef;

namespace ButtonStyles {

void PaintStyleChamfered(ButtonSurface &s, const FaceInputs &in)
{
    const bool pressed = in.state == StatePressed;
    const ColorRef systemFace = ButtonColors::systemRgb(Gdi::SystemColor::BtnFace);
    const ColorRef face = in.useCustomColors ? in.backColor : systemFace;
    ColorRef base = face;
    if (in.state != StateNormal)
        base = in.useCustomColors ? in.highlightColor : AddToChannels(systemFace, 15);
    const ColorRef top = AddToChannels(base, pressed ? -15 : 15);
    const ColorRef bottom = AddToChannels(base, pressed ? 15 : -15);
    const ColorRef light = AddToChannels(base, 96);
    const ColorRef upperLeft = pressed ? base : light;
    const ColorRef lowerRight = pressed ? light : base;
    const ColorRef frame = AddToChannels(face, (!pressed && in.hasFocus) ? -96 : -48);
    const ColorRef shadow = AddToChannels(frame, 21);
    const ColorRef cornerShadow = AddToChannels(shadow, 15);

    const int W = s.width(), H = s.height();
    Gdi::DeviceContext &dc = s.dc();
    s.setBackColor(base);
    ButtonToolkit::GradientLines(dc, top, bottom, 2, 2, W - 3, H - 6);

    dc.line(2, 1, W - 3, 1, upperLeft);
    dc.line(1, 2, 1, H - 3, upperLeft);
    dc.line(2, H - 3, W - 2, H - 3, lowerRight);
    dc.line(W - 2, 2, W - 2, H - 3, lowerRight);

    dc.line(2, 0, W - 3, 0, frame);
    dc.line(0, 2, 0, H - 3, frame);
    dc.line(2, H - 2, W - 3, H - 2, frame);
    dc.line(W - 2, 2, W - 2, H - 3, frame);
    dc.setPixel(1, 1, frame);
    dc.setPixel(1, H - 3, frame);
    dc.setPixel(W - 3, 1, frame);
    dc.setPixel(W - 3, H - 3, frame);

    dc.line(3, H - 1, W - 4, H - 1, shadow);
    dc.line(W - 1, 3, W - 1, H - 4, shadow);
    dc.line(W - 4, H - 1, W, H - 5, shadow);

    dc.line(W - 3, H - 1, W, H - 4, cornerShadow);
}

} // namespace ButtonStyles
