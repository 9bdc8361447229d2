#pragma once

#include "platform/gdi/colorref.h"
#include "platform/gdi/rect.h"

#include <QFont>
#include <QImage>

namespace Gdi {

// A new surface for a control or an off-screen copy: 32-bit, device pixel ratio 1, all `fill`.
QImage makeSurface(int width, int height, ColorRef fill = rgb(0, 0, 0));

// A raster device context over an image the caller owns (a control's persistent image, an
// off-screen surface). The primitives keep the rules the controls' drawing is written against:
// rectangles exclude their right and bottom edge, a line leaves out its end point, everything is
// clipped to the surface and coordinates may be negative. Colours are 0x00BBGGRR and must be
// translated already (the top byte is ignored).
class DeviceContext {
public:
    // The image is made 32-bit with device pixel ratio 1 if it is not already.
    explicit DeviceContext(QImage &surface);

    QImage &image() { return *m_image; }
    const QImage &image() const { return *m_image; }
    int width() const { return m_image->width(); }
    int height() const { return m_image->height(); }
    Rect bounds() const { return {0, 0, width(), height()}; }

    // Text state: the colour and font text is drawn in.
    void setTextColor(ColorRef colour) { m_textColor = colour; }
    ColorRef textColor() const { return m_textColor; }
    void setFont(const QFont &font) { m_font = font; }
    const QFont &font() const { return m_font; }

    // The whole surface in one colour.
    void clear(ColorRef colour);
    // Columns left..right-1, rows top..bottom-1.
    void fillRect(const Rect &rect, ColorRef colour);
    // The filled box of w by h pixels from (x, y).
    void fillBox(int x, int y, int w, int h, ColorRef colour) { fillRect({x, y, x + w, y + h}, colour); }
    // The 1-pixel frame just inside the rectangle; an empty rectangle draws nothing.
    void frameRect(const Rect &rect, ColorRef colour);
    // The outline through (x, y) and (x + w, y + h), w + 1 by h + 1 pixels: four lines from
    // (x, y) to (x + w, y), (x + w, y + h), (x, y + h) and back to (x, y).
    void outlineBox(int x, int y, int w, int h, ColorRef colour);

    void setPixel(int x, int y, ColorRef colour);
    // The pixel's colour, InvalidColor outside the surface.
    ColorRef pixel(int x, int y) const;

    // A 1-pixel line from (x1, y1) towards (x2, y2); the end point itself is not painted.
    // Horizontal, vertical and 45-degree lines are exact; others follow Bresenham's rule
    // (the minor coordinate rounded to the nearest, halves towards the start).
    void line(int x1, int y1, int x2, int y2, ColorRef colour);

    // Plain copy of the w by h block at (xSrc, ySrc) of `source` to (xDest, yDest); source and
    // destination may be the same image. Pixels whose source lies outside `source` stay as they
    // were; alpha in the source is dropped.
    void copyFrom(int xDest, int yDest, int w, int h, const QImage &source, int xSrc = 0, int ySrc = 0);

    // Draws the text, as GBK holds it (a character GBK cannot hold shows as "?"), in the rectangle
    // in the current font and text colour without filling a background, laid out by the format
    // flags (textformat.h, textlayout.h): horizontally left, Center or Right per line; vertically
    // from the top, or with SingleLine also VCenter or Bottom; clipped to the rectangle unless NoClip. Centring divides with truncation towards
    // zero. With CalcRect nothing is drawn and the rectangle's right becomes left + the widest
    // line, its bottom top + the height of all lines. Returns the height of the text (with
    // VCenter or Bottom: from the rectangle's top to the text's bottom); empty text is 0 high.
    int drawText(const QString &text, Rect &rect, unsigned format);

    // A picture (icon or bitmap) at its own size with its top-left corner at (x, y), blended
    // through its alpha: transparent pixels leave the surface as it was.
    void drawPicture(int x, int y, const QImage &picture);
    // The same, stretched to fill `target`.
    void drawPictureScaled(const Rect &target, const QImage &picture);

private:
    QRgb *row(int y) { return reinterpret_cast<QRgb *>(m_image->scanLine(y)); }

    QImage *m_image;
    ColorRef m_textColor = 0;
    QFont m_font;
};

} // namespace Gdi
