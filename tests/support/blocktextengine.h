#pragma once

#include "platform/gdi/textengine.h"

namespace Gdi {

// A text engine of fixed cells, whatever the font, so that text widths and placements are exact
// numbers in tests. A character takes one cell, a wide (CJK, full-width) character two, a
// control character none. A glyph is a solid block over its cells less the last column and the
// last two rows; blanks draw nothing; an underline is the last row of the character's cells.
class BlockTextEngine : public TextEngine {
public:
    explicit BlockTextEngine(int cellWidth = 6, int cellHeight = 12);

    int cellWidth() const { return m_cellWidth; }
    int cellHeight() const { return m_cellHeight; }
    // How many cells the character takes.
    static int cellsOf(QChar c);

    int lineHeight(const QFont &font) const override;
    int width(const QFont &font, const QString &text) const override;
    void drawRun(QImage &surface, const QRect &clip, int x, int top, const QFont &font,
                 const QString &text, ColorRef colour, const QList<int> &underlined) const override;

private:
    int m_cellWidth;
    int m_cellHeight;
};

} // namespace Gdi
