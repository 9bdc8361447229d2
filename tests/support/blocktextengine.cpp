/*
 * Lays text out in fixed cells: a width is a count of cells times the cell width, and drawing
 * fills one solid clipped rectangle per visible character, plus a one-pixel row under each
 * underlined character.
 */
#include "support/blocktextengine.h"

#include "platform/gdi/textlayout.h"

#include <algorithm>

namespace Gdi {
namespace {

void fill(QImage &surface, QRect area, const QRect &clip, ColorRef colour)
{
    // Clipped to both the given clip and the image, so no scan line outside the surface is
    // touched; an empty area runs neither loop.
    area = area.intersected(clip).intersected(surface.rect());
    const QRgb value = toQRgb(colour);
    for (int y = area.top(); y < area.top() + area.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(surface.scanLine(y));
        std::fill(row + area.left(), row + area.left() + area.width(), value);
    }
}

} // namespace

BlockTextEngine::BlockTextEngine(int cellWidth, int cellHeight)
    : m_cellWidth(std::max(2, cellWidth)), m_cellHeight(std::max(3, cellHeight))
{
}

int BlockTextEngine::cellsOf(QChar c)
{
    // Characters below 0x20 are control characters and take no cells.
    if (c.unicode() < 0x20)
        return 0;
    return isWideCharacter(c) ? 2 : 1;
}

int BlockTextEngine::lineHeight(const QFont &) const
{
    return m_cellHeight;
}

int BlockTextEngine::width(const QFont &, const QString &text) const
{
    int cells = 0;
    for (QChar c : text)
        cells += cellsOf(c);
    return cells * m_cellWidth;
}

void BlockTextEngine::drawRun(QImage &surface, const QRect &clip, int x, int top, const QFont &,
                              const QString &text, ColorRef colour, const QList<int> &underlined) const
{
    for (int i = 0; i < text.size(); ++i) {
        const int advance = cellsOf(text[i]) * m_cellWidth;
        // A character with no advance draws nothing.
        const bool blank = text[i].isSpace() || advance == 0;
        if (!blank)
            fill(surface, QRect(x, top, advance - 1, m_cellHeight - 2), clip, colour);
        if (underlined.contains(i))
            fill(surface, QRect(x, top + m_cellHeight - 1, advance, 1), clip, colour);
        x += advance;
    }
}

} // namespace Gdi
