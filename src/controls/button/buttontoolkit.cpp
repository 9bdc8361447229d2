/*
 * Drawing helpers shared by the button styles: an edge on a single-precision box rounded to
 * pixels, the etched double frame, row and column gradients stepped by rampColor, a greyed icon,
 * and the polygon and rounded window regions.
 */
#include "controls/button/buttontoolkit.h"

#include "controls/button/buttoncolors.h"
#include "platform/gdi/edge.h"
#include "platform/gdi/regions.h"
#include "platform/gdi/rounding.h"

namespace ButtonToolkit {

using Gdi::roundHalfEven;

void EdgeBox(Gdi::DeviceContext &dc, float x, float y, float w, float h, unsigned edge, unsigned sides)
{
    // Each corner is rounded half to even. Example: x = 0.5 and w = 10 give left round(0.5) = 0
    // and right round(10.5) = 10.
    const Gdi::Rect r{roundHalfEven(x), roundHalfEven(y), roundHalfEven(float(x + w)),
                      roundHalfEven(float(y + h))};
    Gdi::drawEdge(dc, r, edge, sides);
}

void DoubleFrame(Gdi::DeviceContext &dc, int x, int y, int w, int h, ColorRef c1, ColorRef c2, ColorRef c3)
{
    dc.outlineBox(x, y, w - 1, h - 1, c1);
    dc.outlineBox(x + 1, y + 1, w - 1, h - 1, c2);
    // The frame's two outer corners, bottom left and top right, are set to c3.
    dc.setPixel(x, y + h, c3);
    dc.setPixel(x + w, y, c3);
    const ColorRef inner = ButtonColors::MixColors(c2, c1);
    dc.setPixel(x + 1, y + h - 1, inner);
    dc.setPixel(x + w - 1, y + 1, inner);
}

void GradientLines(Gdi::DeviceContext &dc, ColorRef from, ColorRef to, int x1, int y, int x2, int count)
{
    // i runs from 0 to count inclusive, so count 0 still draws one row, with rampColor at step 0
    // of 0.
    for (int i = 0; i <= count; ++i)
        dc.line(x1, y + i, x2, y + i, ButtonColors::rampColor(from, to, count, i));
}

void GradientSpan(Gdi::DeviceContext &dc, ColorRef from, ColorRef to, int x1, int y1, int x2, int y2)
{
    // When x2 is less than x1, count is negative and no column is drawn.
    const int count = x2 - x1;
    for (int i = 0; i <= count; ++i)
        dc.line(x1 + i, y1, x1 + i, y2, ButtonColors::rampColor(from, to, count, i));
}

bool PaintIconGrayscale(Gdi::DeviceContext &dc, const Picture &icon, int x, int y, int height, int width)
{
    if (icon.isEmpty() || icon.kind == Picture::Kind::Other)
        return false;
    const QImage::Format format = icon.image.format();
    // Monochrome formats are refused, with false and nothing drawn.
    if (format == QImage::Format_Mono || format == QImage::Format_MonoLSB)
        return false;
    // The colour pixels turn grey; the transparency (the icon's mask) stays as it is.
    QImage grey = icon.image.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < grey.height(); ++row) {
        auto *line = reinterpret_cast<QRgb *>(grey.scanLine(row));
        for (int column = 0; column < grey.width(); ++column) {
            const QRgb p = line[column];
            // The alpha byte is kept and only the RGB part is replaced by iconGray of the pixel's
            // colour.
            line[column] = (p & 0xFF000000u)
                | (Gdi::toQRgb(ButtonColors::iconGray(Gdi::fromQRgb(p))) & 0x00FFFFFFu);
        }
    }
    // Zero keeps the icon's own size on that axis; height comes before width in the parameters.
    const int w = width != 0 ? width : grey.width();
    const int h = height != 0 ? height : grey.height();
    dc.drawPictureScaled({x, y, x + w, y + h}, grey);
    return true;
}

QRegion RegionChamferSmall(int W, int H)
{
    // Clips one to two pixels off each corner.
    return Gdi::polygonRegion({{0, 1}, {1, 0}, {W - 1, 0}, {W, 1}, {W, H - 2}, {W - 2, H}, {2, H}, {0, H - 2}});
}

QRegion RegionChamferLarge(int W, int H)
{
    return Gdi::polygonRegion({{0, 2}, {2, 0}, {W - 3, 0}, {W, 3}, {W, H - 3}, {W - 3, H}, {4, H}, {0, H - 4}});
}

QRegion RegionRounded(int W, int H)
{
    // The rectangle is one pixel larger than the surface on both axes, with 18 by 18 corner
    // ellipses.
    return Gdi::roundRectRegion({0, 0, W + 1, H + 1}, 18, 18);
}

} // namespace ButtonToolkit
