#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>

// An icon as the tab strip's pictures come: 16 by 16, transparent around, a soft rim two pixels
// wide of half-transparent blue (alpha 128) and an opaque blue square inside (columns and rows
// 4 to 11).
namespace SoftRimIcon {

inline constexpr QRgb Rim = qRgba(0, 0, 255, 128);
inline constexpr QRgb Inside = qRgb(0, 0, 255);

inline QImage image()
{
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(qRgba(0, 0, 0, 0));
    for (int y = 2; y < 14; ++y)
        for (int x = 2; x < 14; ++x)
            icon.setPixel(x, y, x >= 4 && x < 12 && y >= 4 && y < 12 ? Inside : Rim);
    return icon;
}

// The bytes of an .ico file holding the icon as one 32-bit image with its alpha and its AND
// mask, laid out here by hand, so that what reads it is not checked against its own writer.
inline QByteArray fileBytes()
{
    const QImage icon = image();
    const int w = icon.width();
    const int h = icon.height();
    const int maskStride = (w + 31) / 32 * 4;
    const int pixelBytes = w * h * 4;
    const int maskBytes = maskStride * h;
    QByteArray out;
    const auto u8 = [&out](int v) { out.append(char(v & 255)); };
    const auto u16 = [&u8](int v) { u8(v); u8(v >> 8); };
    const auto u32 = [&u16](int v) { u16(v & 0xFFFF); u16(v >> 16); };
    u16(0), u16(1), u16(1);                                  // the directory: an icon file, one image
    u8(w), u8(h), u8(0), u8(0);                              // its size, no palette
    u16(1), u16(32), u32(40 + pixelBytes + maskBytes), u32(6 + 16); // planes, bits, bytes, offset
    u32(40), u32(w), u32(2 * h), u16(1), u16(32), u32(0);    // the bitmap header: colours and mask
    u32(pixelBytes + maskBytes), u32(0), u32(0), u32(0), u32(0);
    for (int y = h - 1; y >= 0; --y)                         // rows bottom up, blue green red alpha
        for (int x = 0; x < w; ++x) {
            const QRgb p = icon.pixel(x, y);
            u8(qBlue(p)), u8(qGreen(p)), u8(qRed(p)), u8(qAlpha(p));
        }
    for (int y = h - 1; y >= 0; --y) {                       // the mask: set where nothing shows
        QByteArray row(maskStride, 0);
        for (int x = 0; x < w; ++x)
            if (qAlpha(icon.pixel(x, y)) == 0)
                row[x / 8] = char(row[x / 8] | 0x80 >> x % 8);
        out.append(row);
    }
    return out;
}

// Writes the file as "soft.ico" into `folder`; its path, or nothing when it cannot be written.
inline QString writeFile(const QDir &folder)
{
    QFile file(folder.filePath(QStringLiteral("soft.ico")));
    const QByteArray bytes = fileBytes();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return file.fileName();
}

} // namespace SoftRimIcon
