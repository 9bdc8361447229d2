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
    const QString face = FontNames::installedFace(name);
    QStringList faces{face};
    // What the face lacks comes from the face Windows links it to, not from whatever the system
    // would pick: one Chinese face serves every window.
    if (const QString linked = FontNames::linkedName(name); !linked.isEmpty())
        faces << FontNames::installedFace(linked);
    QFont font;
    font.setFamilies(faces);
    // Bold and italic drawn from the regular glyphs, as Windows draws them for these faces (and
    // without loading a second large face).
    if (FontNames::hasRegularStyleOnly(name))
        font.setStyleName(FontNames::regularStyle(face));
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
