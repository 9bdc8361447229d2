// Style 5: a light, slightly graded face in a dark one-pixel outline with softened corners, and a
// ring inside the outline for a hot, focused or default button. The fixed palette ignores every
// colour property; the custom one derives its face from the back and highlight colours.

#include "controls/button/buttonstyles.h"

#include "controls/button/buttoncolors.h"
#include "controls/button/buttonstate.h"
#include "controls/button/facestrokes.h"
#include "platform/gdi/colorchannels.h"
#include "platform/gdi/systemcolors.h"

using Gdi::AddToChannels;
using Gdi::ColorRef;
using Gdi::rgb;
using namespace FaceStrokes;

namespace {

// The twelve pixels that soften the corners of the disabled face.
void disabledCorners(Gdi::DeviceContext &dc, int W, int H, ColorRef colour)
{
    // Three pixels per corner: the two outline pixels beside the corner and the diagonal one
    // inside it, so with W = 20 and H = 10 the top-right set is (19, 1), (18, 1) and (18, 0). Both
    // callers draw the box outline first, so these pixels paint over it.
    pixels(dc, {{0, 1}, {1, 1}, {1, 0}, {0, H - 2}, {1, H - 2}, {1, H - 1}, {W - 1, 1}, {W - 2, 1}, {W - 2, 0},
                {W - 1, H - 2}, {W - 2, H - 2}, {W - 2, H - 1}},
           colour);
}

// The outline that leaves the four corner pixels out.
void outlineInsideCorners(Gdi::DeviceContext &dc, int W, int H, ColorRef colour)
{
    row(dc, 0, 1, W - 2, colour);
    column(dc, 0, 1, H - 2, colour);
    column(dc, W - 1, 1, H - 2, colour);
    row(dc, H - 1, 1, W - 2, colour);
}

// The fixed palette's outline and its three sets of corner pixels, shared by the normal and the
// pressed face.
void paletteOutline(Gdi::DeviceContext &dc, int W, int H)
{
    // The outline goes first because the pixel sets below repaint some of its pixels, such as (0,
    // 1) and (1, 0); in the other order the dark outline would cover the softened corners.
    outlineInsideCorners(dc, W, H, rgb(0, 60, 116));
    pixels(dc, {{1, 1}, {1, H - 2}, {W - 2, 1}, {W - 2, H - 2}}, rgb(72, 110, 144));
    pixels(dc, {{0, 1}, {1, 0}, {1, H - 1}, {0, H - 2}, {W - 1, H - 2}, {W - 2, H - 1}, {W - 2, 0}, {W - 1, 1}},
           rgb(106, 139, 162));
    pixels(dc, {{1, 2}, {2, 1}, {2, H - 2}, {1, H - 3}, {W - 2, H - 3}, {W - 3, H - 2}, {W - 3, 1}, {W - 2, 2}},
           rgb(191, 199, 202));
}

// The ring of the fixed palette: its four rows and the ramp down both sides.
struct PaletteRing {
    // row1 and row2 colour rows 1 and 2, rowBottom3 and rowBottom2 rows H - 3 and H - 2; row2 and
    // rowBottom3 are also the two ends of the side ramps.
    ColorRef row1, row2, rowBottom3, rowBottom2;
};

void paletteRing(Gdi::DeviceContext &dc, int W, int H, const PaletteRing &ring)
{
    // The draw order decides overlaps on short buttons: with H = 4, rows H - 2 and 2 are the same
    // row, as are rows 1 and H - 3, so row2 and rowBottom3 are what shows there.
    row(dc, H - 2, 2, W - 3, ring.rowBottom2);
    row(dc, 1, 2, W - 3, ring.row1);
    row(dc, 2, 2, W - 3, ring.row2);
    row(dc, H - 3, 2, W - 3, ring.rowBottom3);
    ramp(dc, 2, H - 3, 1, 2, ring.row2, ring.rowBottom3);
    ramp(dc, 2, H - 3, W - 3, W - 2, ring.row2, ring.rowBottom3);
}

} // namespace

namespace ButtonStyles {

void PaintStylePalette(ButtonSurface &s, const FaceInputs &in)
{
    const int W = s.width(), H = s.height();
    Gdi::DeviceContext &dc = s.dc();
    // Every state starts from the system button face as back colour; only the disabled case
    // replaces it, and the others paint their ramps and outline over it.
    s.setBackColor(ButtonColors::systemRgb(Gdi::SystemColor::BtnFace));
    switch (in.state) {
    case StatePressed:
        // The pressed face runs from a darker top to a lighter bottom, the reverse of the resting
        // face, in three ramps whose row ranges overlap; each later ramp paints over the shared
        // rows.
        ramp(dc, 1, 5, 2, W - 2, rgb(209, 204, 193), rgb(228, 227, 220));
        ramp(dc, 4, H - 4, 2, W - 2, rgb(228, 227, 220), rgb(227, 226, 219));
        ramp(dc, H - 4, H - 1, 3, W - 2, rgb(227, 226, 219), rgb(242, 241, 238));
        ramp(dc, 3, H - 2, 1, 1, rgb(218, 216, 206), rgb(227, 226, 219));
        ramp(dc, 4, H - 3, 2, 2, rgb(218, 216, 206), rgb(227, 226, 219));
        paletteOutline(dc, W, H);
        break;
    case StateDisabled:
        // The disabled face is flat: a fixed light back colour, a box outline and the softened
        // corners, with no ramps and no ring.
        s.setBackColor(rgb(245, 244, 234));
        dc.outlineBox(0, 0, W - 1, H - 1, rgb(201, 199, 186));
        disabledCorners(dc, W, H, rgb(216, 213, 199));
        break;
    // Normal, hot and every other state share the raised face, but only StateNormal and StateHot
    // can add a ring, so StateDefault shows the plain face.
    default:
        ramp(dc, 1, 5, 1, W - 3, rgb(252, 252, 251), rgb(240, 240, 240));
        ramp(dc, 4, H - 4, 1, W - 3, rgb(250, 250, 249), rgb(240, 240, 234));
        ramp(dc, H - 4, H - 1, 1, W - 3, rgb(235, 235, 230), rgb(214, 208, 197));
        ramp(dc, 3, H - 2, W - 3, W - 3, rgb(251, 251, 250), rgb(228, 226, 218));
        ramp(dc, 3, H - 2, W - 2, W - 2, rgb(245, 244, 242), rgb(219, 215, 205));
        paletteOutline(dc, W, H);
        if (in.state == StateNormal && (in.hasFocus || in.displayAsDefault))
            paletteRing(dc, W, H, {rgb(206, 231, 255), rgb(188, 212, 246), rgb(137, 173, 228), rgb(105, 130, 238)});
        else if (in.state == StateHot)
            paletteRing(dc, W, H, {rgb(255, 240, 207), rgb(253, 216, 137), rgb(248, 179, 48), rgb(229, 151, 16)});
        break;
    }
}

// Every tone is the back colour shifted through bc, and the highlight property is read only for
// the hot ring. Unlike the fixed palette, the pressed case leaves the back colour as it was.
void PaintStylePaletteCustom(ButtonSurface &s, const FaceInputs &in)
{
    const int W = s.width(), H = s.height();
    Gdi::DeviceContext &dc = s.dc();
    const ColorRef BC = in.backColor;
    auto bc = [BC](int n) { return AddToChannels(BC, n); };
    switch (in.state) {
    case StatePressed:
        ramp(dc, 1, 5, 2, W - 2, bc(-37), bc(-21));
        ramp(dc, 4, H - 4, 2, W - 2, bc(-21), bc(-5));
        ramp(dc, H - 4, H - 1, 3, W - 2, bc(-5), bc(5));
        ramp(dc, 3, H - 2, 1, 1, bc(-32), bc(-22));
        ramp(dc, 4, H - 3, 2, 2, bc(-24), bc(-15));
        dc.setPixel(1, 2, bc(-48));
        dc.setPixel(2, 1, bc(-48));
        dc.setPixel(2, H - 2, bc(-5));
        dc.setPixel(1, H - 3, bc(-16));
        dc.setPixel(W - 2, H - 3, bc(18));
        dc.setPixel(W - 3, H - 2, bc(8));
        dc.setPixel(W - 3, 1, bc(-48));
        dc.setPixel(W - 2, 2, bc(-37));
        outlineInsideCorners(dc, W, H, bc(-128));
        pixels(dc, {{1, 1}, {1, H - 2}, {W - 2, 1}, {W - 2, H - 2}}, bc(-96));
        break;
    case StateDisabled:
        s.setBackColor(BC);
        dc.outlineBox(0, 0, W - 1, H - 1, bc(-64));
        disabledCorners(dc, W, H, bc(-53));
        break;
    default: {
        s.setBackColor(BC);
        ramp(dc, 1, H - 2, 1, W - 3, BC, bc(-15));
        ramp(dc, 2, H - 3, 1, 1, bc(21), bc(-21));
        ramp(dc, 2, H - 3, W - 2, W - 2, bc(-5), bc(-32));
        row(dc, 1, 2, W - 3, bc(5));
        row(dc, 2, 1, W - 2, bc(2));
        row(dc, H - 4, 2, W - 3, bc(-16));
        row(dc, H - 3, 2, W - 3, bc(-24));
        row(dc, H - 2, 2, W - 3, bc(-37));
        softOutline(dc, W, H, bc(-128), bc(-21));
        // Unlike the fixed palette, the custom focus ring also needs showFocus, and the default
        // flag draws no ring at all.
        const bool focusRing = in.state == StateNormal && in.hasFocus && in.showFocus;
        if (in.state == StateHot || focusRing) {
            // The hot ring takes the highlight property and the focus ring the system highlight
            // colour; offsets 85 and 69 at the top down to 16 and 0 at the bottom shade the ring
            // from light to full.
            const ColorRef K = in.state == StateHot ? in.highlightColor : ButtonColors::systemRgb(Gdi::SystemColor::Highlight);
            row(dc, 1, 2, W - 3, AddToChannels(K, 85));
            row(dc, 2, 2, W - 3, AddToChannels(K, 69));
            row(dc, H - 3, 2, W - 3, AddToChannels(K, 16));
            row(dc, H - 2, 2, W - 3, K);
            ramp(dc, 2, H - 3, 1, 2, AddToChannels(K, 69), AddToChannels(K, 16));
            ramp(dc, 2, H - 3, W - 3, W - 2, AddToChannels(K, 69), AddToChannels(K, 16));
        }
        break;
    }
    }
}

} // namespace ButtonStyles
