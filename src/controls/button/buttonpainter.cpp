/*
 * Paints a whole button from a ButtonLook onto a ButtonSurface. paint picks the face renderer for
 * the style, then draws the icon and then the caption, each over what came before. A masked icon
 * is drawn pixel by pixel through a scratch square filled with the mask colour, and a disabled
 * icon is drawn in grey. paint returns false only when the Theme face reports failure. regionFor
 * gives the window shape that belongs to each style.
 */
#include "controls/button/buttonpainter.h"

#include "controls/button/buttonalignment.h"
#include "controls/button/buttoncolors.h"
#include "controls/button/buttonstyles.h"
#include "controls/button/buttontoolkit.h"
#include "platform/gdi/colortranslation.h"
#include "platform/gdi/rounding.h"
#include "platform/gdi/systemcolors.h"

#include <algorithm>

using Gdi::ColorRef;
namespace SystemColor = Gdi::SystemColor;

namespace ButtonPainter {

namespace {

// The colour that drawIconShadow gives every pixel the icon covers.
constexpr ColorRef ShadowGrey = Gdi::rgb(128, 128, 128);

// A scratch surface for a masked icon: pre-filled with the mask colour and as large as the
// icon's square, so that only the icon's own pixels are read back.
QImage maskedScratch(const ButtonLook &look)
{
    // The scratch square is at least one pixel on a side, so a zero or negative iconSize still
    // makes a valid surface; the loops in forEachMaskedPixel then run no times.
    const int side = std::max(1, look.iconSize);
    QImage scratch = Gdi::makeSurface(side, side, look.maskColor);
    Gdi::DeviceContext dc(scratch);
    // The icon is scaled over the whole square, so scratch pixel (dx, dy) is the icon's pixel at
    // drawing size.
    dc.drawPictureScaled({0, 0, side, side}, look.icon.image);
    return scratch;
}

// Pixels of the icon's square that are not the mask colour, with their colour.
template <typename Visit>
void forEachMaskedPixel(const ButtonLook &look, Visit visit)
{
    const QImage scratch = maskedScratch(look);
    // Only the low 24 bits of the mask colour take part in the comparison with the colours read
    // back.
    const Gdi::ColorRef mask = look.maskColor & 0xFFFFFFu;
    // The loops run to iconSize, not to the scratch size, so the one-pixel minimum above never
    // yields a pixel.
    for (int dy = 0; dy < look.iconSize; ++dy) {
        for (int dx = 0; dx < look.iconSize; ++dx) {
            const ColorRef c = Gdi::fromQRgb(scratch.pixel(dx, dy));
            if (c != mask)
                visit(dx, dy, c);
        }
    }
}

void drawIconAt(ButtonSurface &s, const ButtonLook &look, int x, int y)
{
    const int S = look.iconSize;
    // Masked icon: only pixels that differ from the mask colour are set, so the face shows through
    // the rest; when disabled, each pixel is greyed by GrayOfColor.
    if (look.useMaskColor) {
        forEachMaskedPixel(look, [&](int dx, int dy, ColorRef c) {
            s.dc().setPixel(x + dx, y + dy, look.enabled ? c : ButtonColors::GrayOfColor(c));
        });
        return;
    }
    // Unmasked icon: drawn scaled to S by S when enabled, or through PaintIconGrayscale with S as
    // both height and width when disabled.
    if (look.enabled)
        s.dc().drawPictureScaled({x, y, x + S, y + S}, look.icon.image);
    else
        ButtonToolkit::PaintIconGrayscale(s.dc(), look.icon, x, y, S, S);
}

// The grey shadow a hot style-4 button casts under its icon.
void drawIconShadow(ButtonSurface &s, const ButtonLook &look, int x, int y)
{
    const int S = look.iconSize;
    if (look.useMaskColor) {
        forEachMaskedPixel(look, [&](int dx, int dy, ColorRef) { s.dc().setPixel(x + dx, y + dy, ShadowGrey); });
        return;
    }
    // Unmasked shadow: the icon itself is drawn first. Then every pixel in the square that differs
    // from surface pixel (1, 1), taken as the face colour, is turned grey.
    s.dc().drawPictureScaled({x, y, x + S, y + S}, look.icon.image);
    const ColorRef background = s.dc().pixel(1, 1);
    // Both bounds are inclusive, so an (S + 1) by (S + 1) area is examined.
    for (int py = y; py <= y + S; ++py) {
        for (int px = x; px <= x + S; ++px) {
            if (s.dc().pixel(px, py) != background)
                s.dc().setPixel(px, py, ShadowGrey);
        }
    }
}

} // namespace

int iconMargin(ButtonStyle style)
{
    switch (style) {
    case ButtonStyle::Palette:
    case ButtonStyle::SoftGradient: return 5;
    case ButtonStyle::Glass:
    case ButtonStyle::Round: return 7;
    default: return 4;
    }
}

// Example: W = 75, H = 23, S = 16 and m = 4 give centreX = round(29.5) = 30 and centreY =
// round(3.5) = 4, with halves rounded to even. Left gives (4, 4) and Right gives (75 - 16 - 4, 4)
// = (55, 4). An alignment number outside the five gives (0, 0).
QPoint iconPosition(int iconAlign, int S, int m, int W, int H)
{
    const int centreX = Gdi::roundHalfEven((W - S) / 2.0);
    const int centreY = Gdi::roundHalfEven((H - S) / 2.0);
    switch (ButtonAlignment(iconAlign)) {
    case ButtonAlignment::Centre: return {centreX, centreY};
    case ButtonAlignment::Left: return {m, centreY};
    case ButtonAlignment::Right: return {W - S - m, centreY};
    case ButtonAlignment::Top: return {centreX, m};
    case ButtonAlignment::Bottom: return {centreX, H - S - m};
    default: return {0, 0};
    }
}

void paintIcon(ButtonSurface &s, const ButtonLook &look)
{
    // An empty picture, or one of kind Other, draws no icon.
    if (look.icon.isEmpty() || look.icon.kind == Picture::Kind::Other)
        return;
    QPoint at = iconPosition(look.iconAlign, look.iconSize, iconMargin(look.style), s.width(), s.height());
    // Pressed shifts the icon one pixel down and right. A hot Pale button draws the shadow at the
    // base position and the icon two pixels up and left of it, so the shadow shows at the lower
    // right.
    if (look.face.state == StatePressed) {
        at += QPoint(1, 1);
    } else if (look.face.state == StateHot && look.style == ButtonStyle::Pale) {
        drawIconShadow(s, look, at.x(), at.y());
        at -= QPoint(2, 2);
    }
    drawIconAt(s, look, at.x(), at.y());
}

// Disabled uses the resolved GrayText colour. Normal uses fontColor with custom colours. Every
// other state, StateNone included, uses fontHighlightColor with custom colours. Without custom
// colours, both non-disabled cases use BtnText.
ColorRef captionColor(const ButtonLook &look)
{
    switch (look.face.state) {
    case StateDisabled: return ButtonColors::ResolveColor(Gdi::systemColorValue(SystemColor::GrayText));
    case StateNormal: return look.face.useCustomColors ? look.fontColor : ButtonColors::systemRgb(SystemColor::BtnText);
    default:
        return look.face.useCustomColors ? look.fontHighlightColor : ButtonColors::systemRgb(SystemColor::BtnText);
    }
}

void DrawCaption(ButtonSurface &s, const ButtonLook &look)
{
    Gdi::DeviceContext &dc = s.dc();
    // The context's text colour is saved and put back after drawing; the font set below is not
    // restored.
    const ColorRef kept = dc.textColor();
    dc.setTextColor(captionColor(look));
    dc.setFont(look.font);
    // drawText gets a local copy of the rectangle rather than the look's own captionRect.
    Gdi::Rect rect = look.captionRect;
    dc.drawText(look.caption, rect, look.captionFormat);
    dc.setTextColor(kept);
}

bool paint(ButtonSurface &s, const ButtonLook &look)
{
    // Only the Theme case can change this; every other style counts as themed.
    bool themed = true;
    switch (look.style) {
    case ButtonStyle::Raised: ButtonStyles::PaintStyleRaised(s, look.face); break;
    case ButtonStyle::Thin: ButtonStyles::PaintStyleThin(s, look.face); break;
    case ButtonStyle::Flat: ButtonStyles::PaintStyleFlat(s, look.face); break;
    case ButtonStyle::Etched: ButtonStyles::PaintStyleEtched(s, look.face); break;
    case ButtonStyle::Pale: ButtonStyles::PaintStylePale(s, look.face); break;
    case ButtonStyle::Palette:
        if (look.face.useCustomColors)
            ButtonStyles::PaintStylePaletteCustom(s, look.face);
        else
            ButtonStyles::PaintStylePalette(s, look.face);
        break;
    case ButtonStyle::Theme: themed = ButtonStyles::PaintStyleTheme(s, look.face); break;
    case ButtonStyle::SoftGradient: ButtonStyles::PaintStyleSoftGradient(s, look.face); break;
    case ButtonStyle::Chamfered: ButtonStyles::PaintStyleChamfered(s, look.face); break;
    case ButtonStyle::Glass: ButtonStyles::PaintStyleGlass(s, look.face); break;
    case ButtonStyle::Round: ButtonStyles::PaintStyleRound(s, look.face); break;
    // A style number with no renderer leaves the surface as it was, and the icon and caption are
    // still drawn over it.
    default: break; // no face of its own
    }
    // Icon before caption, so the caption's text lies over the icon where the two meet.
    paintIcon(s, look);
    DrawCaption(s, look);
    return themed;
}

QRegion regionFor(ButtonStyle style, int W, int H)
{
    switch (style) {
    case ButtonStyle::Palette:
    case ButtonStyle::SoftGradient: return ButtonToolkit::RegionChamferSmall(W, H);
    case ButtonStyle::Chamfered:
    case ButtonStyle::Glass: return ButtonToolkit::RegionChamferLarge(W, H);
    case ButtonStyle::Round: return ButtonToolkit::RegionRounded(W, H);
    // Styles without a shaped outline get the full W by H rectangle.
    default: return QRegion(0, 0, W, H);
    }
}

} // namespace ButtonPainter
