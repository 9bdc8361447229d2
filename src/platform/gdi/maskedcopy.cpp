#include "platform/gdi/maskedcopy.h"

namespace Gdi {

void paintTransparent(DeviceContext &dest, int xDest, int yDest, int width, int height,
                      const QImage &source, int xSrc, int ySrc, ColorRef mask)
{
    if (source.isNull() || width <= 0 || height <= 0)
        return;
    const QImage from = source.convertToFormat(QImage::Format_RGB32);
    const QRgb transparent = toQRgb(mask);
    for (int j = 0; j < height; ++j) {
        const qint64 sy = qint64(ySrc) + j;
        if (sy < 0 || sy >= from.height())
            continue;
        const QRgb *in = reinterpret_cast<const QRgb *>(from.constScanLine(int(sy)));
        for (int i = 0; i < width; ++i) {
            const qint64 sx = qint64(xSrc) + i;
            if (sx < 0 || sx >= from.width())
                continue;
            const QRgb value = in[sx] | 0xFF000000u;
            if (value != transparent)
                dest.setPixel(int(qint64(xDest) + i), int(qint64(yDest) + j), fromQRgb(value));
        }
    }
}

void paintTransparentIcon(DeviceContext &dest, int xDest, int yDest, int width, int height,
                          const QImage &icon, int xSrc, int ySrc, ColorRef mask)
{
    if (icon.isNull() || width <= 0 || height <= 0)
        return;
    // The icon covers the top-left corner of a width by height block whose rest is transparent;
    // the part of that block from (xSrc, ySrc) on is shown.
    const QRect shown = icon.rect().intersected(QRect(0, 0, width, height)).intersected(QRect(xSrc, ySrc, width, height));
    if (shown.isEmpty())
        return;
    QImage part = icon.copy(shown).convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = toQRgb(mask);
    for (int y = 0; y < part.height(); ++y) {
        QRgb *pixels = reinterpret_cast<QRgb *>(part.scanLine(y));
        for (int x = 0; x < part.width(); ++x)
            if (pixels[x] == transparent)
                pixels[x] = 0;
    }
    // Laid over the destination through its own alpha, so a soft rim blends with what lies under
    // it rather than with the mask colour.
    dest.drawPicture(xDest + shown.x() - xSrc, yDest + shown.y() - ySrc, part);
}

} // namespace Gdi
