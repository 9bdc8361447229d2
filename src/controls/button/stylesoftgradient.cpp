// Style 7: a soft vertical ramp inside a dark one-pixel outline with anti-aliased corner dots, a
// lighter column ramp at the left and a darker one at the right, and a ring in the highlight
// colour on a hot or focused button. The small chamfer of the window region cuts the corners.

#include "controls/button/buttonstyles.h"

#include "controls/button/buttoncolors.h"
#include "controls/button/buttonstate.h"
#include "controls/button/facestrokes.h"
#include "platform/gdi/colorchannels.h"
#include "platform/gdi/systemcolors.h"

using Gdi::AddToChannels;
using Gdi::ColorRef;
using namespace FaceStrokes;

namespace ButtonStyles {

void PaintStyleSoftGradient(ButtonSurface &s, const FaceInputs &in)
{
    const int W = s.width(), H = s.height();
    Gdi::DeviceContext &dc = s.dc();
    const ColorRef F = in.useCustomColors ? in.backColor : ButtonColors::systemRgb(Gdi::SystemColor::BtnFace);
    const ColorRef K = in.useCustomColors ? in.highlightColor : ButtonColors::systemRgb(Gdi::SystemColor::Highlight);
    auto plus = [](ColorRef c, int n) { return AddToChannels(c, n); };

    if (in.state == StatePressed) {
        // The pressed face covers the whole region and leaves the background colour as it was.
        const ColorRef base = plus(F, -9);
        ramp(dc, 1, H - 1, 1, W - 3, plus(base, -15), base);
        ramp(dc, 2, H - 3, W - 2, W - 2, plus(base, -21), plus(base, 21));
        ramp(dc, 2, H - 3, 1, 1, plus(base, -32), plus(base, -5));
        softOutline(dc, W, H, plus(base, -96), plus(F, -21));
        row(dc, H - 2, 2, W - 3, plus(F, 8));
        row(dc, 1, 2, W - 3, plus(F, -21));
        return;
    }

    int offset = 8, step = 15;
    ColorRef dots = plus(F, -21);
    bool ring = in.hasFocus;
    switch (in.state) {
    case StateHot: offset = 24; step = 16; ring = true; break;
    case StateDisabled: offset = 18; dots = plus(F, 5); ring = false; break;
    default: break;
    }
    const ColorRef base = plus(F, offset);
    s.setBackColor(base);
    ramp(dc, 1, H - 2, 1, W - 3, plus(base, step), plus(base, -step));
    ramp(dc, 2, H - 3, 1, 1, plus(base, 21), plus(base, -21));
    ramp(dc, 2, H - 3, W - 2, W - 2, plus(base, -5), plus(base, -32));
    softOutline(dc, W, H, plus(base, -96), dots);
    if (in.state != StateHot) {
        row(dc, 1, 2, W - 3, plus(F, 21));
        row(dc, H - 2, 2, W - 3, plus(F, -37));
    }
    if (ring) {
        row(dc, 1, 2, W - 3, plus(K, 21));
        row(dc, 2, 1, W - 2, plus(K, 21));
        row(dc, H - 3, 1, W - 2, plus(K, -5));
        row(dc, H - 2, 2, W - 3, plus(K, -21));
    }
}

} // namespace ButtonStyles
