// Styles 0 to 4 and 6: the looks drawn with the platform's edges, frames and fills.

#include "controls/button/buttonstyles.h"

#include "controls/button/buttoncolors.h"
#include "controls/button/buttontheme.h"
#include "controls/button/buttontoolkit.h"
#include "platform/gdi/edge.h"
#include "platform/gdi/systemcolors.h"

using ButtonColors::systemRgb;
using Gdi::ColorRef;
namespace SystemColor = Gdi::SystemColor;
namespace Edge = Gdi::Edge;

namespace {

// The system button face colour, the face of every style here when custom colours are off.
ColorRef face() { return systemRgb(SystemColor::BtnFace); }

// The face colour of styles 1 and 2: the rest colour at rest and when disabled.
ColorRef thinBack(const FaceInputs &in)
{
    // Normal and disabled take backColor; any other state takes highlightColor. Without custom
    // colours, both give the system face.
    if (in.state == StateNormal || in.state == StateDisabled)
        return in.useCustomColors ? in.backColor : face();
    return in.useCustomColors ? in.highlightColor : face();
}

void fullEdge(ButtonSurface &s, unsigned edge)
{
    // Edge drawn on all sides of the whole surface; whole-number sizes pass through EdgeBox's
    // rounding unchanged.
    ButtonToolkit::EdgeBox(s.dc(), 0, 0, float(s.width()), float(s.height()), edge, Gdi::EdgeSide::All);
}

// An outline in the back colour itself: no edge shows.
void noEdge(ButtonSurface &s)
{
    // The outline covers the last row and column as well, since its far corner is width - 1,
    // height - 1.
    s.dc().outlineBox(0, 0, s.width() - 1, s.height() - 1, s.backColor());
}

} // namespace

namespace ButtonStyles {

void PaintStyleRaised(ButtonSurface &s, const FaceInputs &in)
{
    // setBackColor clears the surface, so it comes before the edge and outline. Only Normal keeps
    // backColor; hot, pressed, disabled and the rest take highlightColor.
    if (in.state == StateNormal)
        s.setBackColor(in.useCustomColors ? in.backColor : face());
    else
        s.setBackColor(in.useCustomColors ? in.highlightColor : face());
    fullEdge(s, in.state == StatePressed ? Edge::Sunken : Edge::Raised);
    // The black outline marks a focused button when focus is to be shown, or an unfocused one
    // displayed as the default button.
    if ((in.showFocus && in.hasFocus) || (!in.hasFocus && in.displayAsDefault))
        s.dc().outlineBox(0, 0, s.width() - 1, s.height() - 1, Gdi::rgb(0, 0, 0));
}

void PaintStyleThin(ButtonSurface &s, const FaceInputs &in)
{
    s.setBackColor(thinBack(in));
    switch (in.state) {
    case StatePressed: fullEdge(s, Edge::SunkenOuter); break;
    case StateDisabled: noEdge(s); break;
    default: fullEdge(s, Edge::RaisedInner); break;
    }
}

void PaintStyleFlat(ButtonSurface &s, const FaceInputs &in)
{
    s.setBackColor(thinBack(in));
    switch (in.state) {
    case StateHot: fullEdge(s, Edge::RaisedInner); break;
    case StatePressed: fullEdge(s, Edge::SunkenOuter); break;
    default: noEdge(s); break;
    }
}

void PaintStyleEtched(ButtonSurface &s, const FaceInputs &in)
{
    const ColorRef shadow = systemRgb(SystemColor::BtnShadow);
    s.setBackColor(in.useCustomColors ? in.backColor : face());
    ColorRef fill;
    switch (in.state) {
    case StateHot:
        fill = in.useCustomColors ? ButtonColors::MixColors(in.highlightColor, in.backColor)
                                  : ButtonColors::MixColors(shadow, face());
        break;
    case StatePressed: fill = in.useCustomColors ? in.highlightColor : shadow; break;
    default: fill = in.useCustomColors ? in.backColor : face(); break;
    }
    // The fill is inset by four pixels so that it stays inside the double frame drawn after it.
    s.dc().fillRect({4, 4, s.width() - 4, s.height() - 4}, fill);
    ButtonToolkit::DoubleFrame(s.dc(), 0, 0, s.width() - 1, s.height() - 1, shadow,
                               systemRgb(SystemColor::Window), fill);
}

void PaintStylePale(ButtonSurface &s, const FaceInputs &in)
{
    const int W = s.width(), H = s.height();
    if (in.state == StateHot || in.state == StatePressed) {
        const ColorRef base = in.useCustomColors ? in.highlightColor : systemRgb(SystemColor::Highlight);
        // Hot whitens the base by 176 and pressed by 128, and both are outlined in the unwhitened
        // base. Every other state whitens the back colour by 32 across the full W by H.
        s.dc().fillBox(0, 0, W - 1, H - 1, ButtonColors::WhitenColor(base, in.state == StateHot ? 176 : 128));
        s.dc().outlineBox(0, 0, W - 1, H - 1, base);
    } else {
        s.dc().fillBox(0, 0, W, H, ButtonColors::WhitenColor(in.useCustomColors ? in.backColor : face(), 32));
    }
}

bool PaintStyleTheme(ButtonSurface &s, const FaceInputs &in)
{
    // The back colour is set first, so a failed theme call still leaves a cleared face.
    s.setBackColor(face());
    // A focused button at Normal is shown in the theme's default-button state.
    const ButtonState themeState = (in.hasFocus && in.state == StateNormal) ? StateDefault : in.state;
    return buttonTheme().paintBackground(s.dc(), s.dc().bounds(), QStringLiteral("Button"), 1, themeState);
}

} // namespace ButtonStyles
