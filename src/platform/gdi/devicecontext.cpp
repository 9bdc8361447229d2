/*
 * Implements the raster primitives on a caller-owned 32-bit image: fills, frames, Bresenham lines,
 * block copies, text and alpha-blended pictures. Every primitive writes only pixels that lie on
 * the surface, so callers may pass negative or oversized coordinates. Most writes go straight to
 * scanlines through row(), which relies on the constructor having made the image one 32-bit word
 * per pixel. Text goes through the shared text engine and the layout code, using the font and text
 * colour set beforehand.
 */
#include "platform/gdi/devicecontext.h"

#include "platform/gdi/textengine.h"
#include "platform/gdi/textformat.h"
#include "platform/gdi/textlayout.h"
#include "platform/textfile.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace Gdi {
namespace {

// The formats whose pixels are single 32-bit QRgb words, the only ones row() may reinterpret.
bool isSurfaceFormat(QImage::Format f)
{
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32
        || f == QImage::Format_ARGB32_Premultiplied;
}

// Bresenham's minor offset at step i: i * minor / major rounded, halves towards the start
// (wide arithmetic: coordinates may span the whole int range).
qint64 minorOffset(qint64 i, qint64 minor, qint64 major)
{
    // Adding major - 1 and dividing by 2 * major rounds i * minor / major to nearest with halves
    // down; for minor 1 and major 4, steps 0..3 give offsets 0, 0, 0 (2/4 is a half), 1.
    const __int128 a = __int128(2) * minor * i + major - 1;
    const __int128 b = __int128(2) * major;
    return qint64(a / b); // a >= 0, so the division floors
}

} // namespace

QImage makeSurface(int width, int height, ColorRef fill)
{
    // Negative sizes are clamped to an empty image rather than passed on.
    QImage image(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
    image.fill(toQRgb(fill));
    return image;
}

DeviceContext::DeviceContext(QImage &surface) : m_image(&surface)
{
    // Any other format is converted in place, because row() treats each scanline as an array of
    // QRgb.
    if (!isSurfaceFormat(surface.format()))
        surface = surface.convertToFormat(QImage::Format_RGB32);
    surface.setDevicePixelRatio(1.0);
}

void DeviceContext::clear(ColorRef colour)
{
    m_image->fill(toQRgb(colour));
}

void DeviceContext::fillRect(const Rect &rect, ColorRef colour)
{
    // Clipping first keeps the loops inside the scanlines; a rectangle entirely off the surface
    // intersects to empty and draws nothing.
    const Rect r = rect.intersected(bounds());
    const QRgb value = toQRgb(colour);
    for (int y = r.top; y < r.bottom; ++y)
        std::fill(row(y) + r.left, row(y) + r.right, value);
}

void DeviceContext::frameRect(const Rect &rect, ColorRef colour)
{
    if (rect.isEmpty())
        return;
    // Four 1-pixel strips, each clipped by fillRect; corners are painted twice with the same
    // colour, and a 1-pixel-wide rectangle still shows.
    fillRect({rect.left, rect.top, rect.right, rect.top + 1}, colour);
    fillRect({rect.left, rect.bottom - 1, rect.right, rect.bottom}, colour);
    fillRect({rect.left, rect.top, rect.left + 1, rect.bottom}, colour);
    fillRect({rect.right - 1, rect.top, rect.right, rect.bottom}, colour);
}

void DeviceContext::outlineBox(int x, int y, int w, int h, ColorRef colour)
{
    // Each line leaves out its end point, which the next line starts on, so every corner is
    // painted exactly once and the box closes.
    line(x, y, x + w, y, colour);
    line(x + w, y, x + w, y + h, colour);
    line(x + w, y + h, x, y + h, colour);
    line(x, y + h, x, y, colour);
}

void DeviceContext::setPixel(int x, int y, ColorRef colour)
{
    if (x >= 0 && y >= 0 && x < width() && y < height())
        row(y)[x] = toQRgb(colour);
}

ColorRef DeviceContext::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return InvalidColor;
    return fromQRgb(m_image->pixel(x, y));
}

void DeviceContext::line(int x1, int y1, int x2, int y2, ColorRef colour)
{
    const qint64 dx = qint64(x2) - x1;
    const qint64 dy = qint64(y2) - y1;
    // A tie (45 degrees) counts as x-major; either choice gives the same pixels, since the minor
    // offset then equals the step.
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const qint64 major = xMajor ? std::llabs(dx) : std::llabs(dy);
    const qint64 minor = xMajor ? std::llabs(dy) : std::llabs(dx);
    // A zero-length line has only its end point, which is excluded, so nothing is drawn.
    if (major == 0)
        return;
    const int majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const int minorStep = (xMajor ? dy : dx) > 0 ? 1 : -1;
    const qint64 majorStart = xMajor ? x1 : y1;
    const qint64 minorStart = xMajor ? y1 : x1;
    const qint64 majorLimit = xMajor ? width() : height();

    // Only the steps whose major coordinate lies on the surface: i from first to last.
    qint64 first = 0;
    qint64 last = major - 1;
    if (majorStep > 0) {
        // E.g. from x = -5 to x = 5 on a surface 3 wide: first = 5, last = min(9, 7) = 7, so steps
        // 5..7 paint x = 0..2.
        first = std::max<qint64>(first, -majorStart);
        last = std::min<qint64>(last, majorLimit - 1 - majorStart);
    } else {
        // Going left from x = 10 towards 0 on width 3: first = 8, last = 9, painting x = 2 and 1;
        // x = 0 is the excluded end point.
        first = std::max<qint64>(first, majorStart - (majorLimit - 1));
        last = std::min<qint64>(last, majorStart);
    }
    const QRgb value = toQRgb(colour);
    for (qint64 i = first; i <= last; ++i) {
        const qint64 offset = minorOffset(i, minor, major);
        const qint64 a = majorStart + majorStep * i;
        const qint64 b = minorStart + minorStep * offset;
        const qint64 x = xMajor ? a : b;
        const qint64 y = xMajor ? b : a;
        // Only the major coordinate is clipped by the range; the minor one can still fall off the
        // surface, so each pixel is checked.
        if (x >= 0 && y >= 0 && x < width() && y < height())
            row(int(y))[x] = value;
    }
}

void DeviceContext::copyFrom(int xDest, int yDest, int w, int h, const QImage &source, int xSrc, int ySrc)
{
    if (w <= 0 || h <= 0 || source.isNull())
        return;
    // Work from a copy, so that a copy within one image reads what was there before.
    const QImage from = source.convertToFormat(QImage::Format_RGB32);
    for (int j = 0; j < h; ++j) {
        const qint64 sy = qint64(ySrc) + j;
        const qint64 dy = qint64(yDest) + j;
        if (sy < 0 || sy >= from.height() || dy < 0 || dy >= height())
            continue;
        const QRgb *in = reinterpret_cast<const QRgb *>(from.constScanLine(int(sy)));
        QRgb *out = row(int(dy));
        for (int i = 0; i < w; ++i) {
            const qint64 sx = qint64(xSrc) + i;
            const qint64 dx = qint64(xDest) + i;
            if (sx >= 0 && sx < from.width() && dx >= 0 && dx < width())
                out[dx] = in[sx] | 0xFF000000u;
        }
    }
}

int DeviceContext::drawText(const QString &text, Rect &rect, unsigned format)
{
    const TextEngine &engine = textEngine();
    const auto widthOf = [&](const QString &run) { return engine.width(m_font, run); };
    // Captions are shown as the program's GBK text holds them: what GBK cannot hold shows as "?".
    const QString shown = TextFile::decode(TextFile::encode(text));
    const QList<TextLine> lines = layoutText(shown, format, rect.width(), widthOf);
    const int lineHeight = engine.lineHeight(m_font);
    const int textHeight = int(lines.size()) * lineHeight;

    // The rectangle is written back through the reference; layout already used its original width
    // for wrapping.
    if (format & TextFormat::CalcRect) {
        int widest = 0;
        for (const TextLine &line : lines)
            widest = std::max(widest, line.width);
        rect.right = rect.left + widest;
        rect.bottom = rect.top + textHeight;
        return textHeight;
    }

    int y = rect.top;
    // Vertical placement applies only to a single line; multi-line text always starts at the top.
    if (format & TextFormat::SingleLine) {
        if (format & TextFormat::Bottom)
            y = rect.bottom - textHeight;
        else if (format & TextFormat::VCenter)
            y = rect.top + (rect.height() - textHeight) / 2;
    }
    const Rect clip = (format & TextFormat::NoClip) ? bounds() : rect.intersected(bounds());
    for (const TextLine &line : lines) {
        int x = rect.left;
        if (format & TextFormat::Right)
            x = rect.right - line.width;
        else if (format & TextFormat::Center)
            x = rect.left + (rect.width() - line.width) / 2;
        engine.drawRun(*m_image, clip.toQRect(), x, y, m_font, line.text, m_textColor, line.underlined);
        y += lineHeight;
    }
    // With VCenter on a 100-high rectangle and one 20-high line, y starts at 40 and ends at 60,
    // which is returned.
    return textHeight == 0 ? 0 : y - rect.top;
}

void DeviceContext::drawPicture(int x, int y, const QImage &picture)
{
    drawPictureScaled({x, y, x + picture.width(), y + picture.height()}, picture);
}

void DeviceContext::drawPictureScaled(const Rect &target, const QImage &picture)
{
    if (picture.isNull() || target.isEmpty() || m_image->isNull())
        return;
    // The painter is destroyed at the end of this function, so the image is not left in use by it.
    QPainter painter(m_image);
    // Source-over blends through the picture's alpha, so fully transparent pixels leave the
    // surface unchanged.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(target.toQRect(), picture);
}

} // namespace Gdi
