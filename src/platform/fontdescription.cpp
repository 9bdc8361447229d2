#include "platform/fontdescription.h"

#include "platform/fontnames.h"
#include "platform/gdi/rounding.h"

#include <algorithm>

int FontDescription::pixelSize(double points)
{
    return std::max(1, Gdi::roundHalfEven(points * 96.0 / 72.0));
}

QFont FontDescription::toQFont() const
{
    QFont font(FontNames::installedFace(name));
    font.setPixelSize(pixelSize(pointSize));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikethrough);
    return font;
}

FontDescription FontDescription::fromQFont(const QFont &font)
{
    FontDescription d;
    d.name = font.family();
    d.pointSize = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    d.bold = font.bold();
    d.italic = font.italic();
    d.underline = font.underline();
    d.strikethrough = font.strikeOut();
    return d;
}
