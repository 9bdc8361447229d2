/*
 * Keeps one colour per tile and changes it as the pointer moves, returning the tiles whose colour
 * changed so the caller repaints only those.
 */
#include "windows/tilehighlight.h"

TileHighlight::TileHighlight(int tileCount)
    : m_colors(std::size_t(tileCount), RestColor)
{
}

QList<int> TileHighlight::pointerOverTile(int tile)
{
    // Moving within the tile already lit changes nothing and returns an empty list, so nothing is
    // repainted.
    if (m_colors[tile] == HighlightColor)
        return {};
    QList<int> changed;
    for (int i = 0; i < int(m_colors.size()); ++i) {
        if (i != tile && m_colors[i] != RestColor) {
            m_colors[i] = RestColor;
            changed << i;
        }
    }
    m_colors[tile] = HighlightColor;
    changed << tile;
    return changed;
}

QList<int> TileHighlight::pointerOverWindow()
{
    QList<int> changed;
    for (int i = 0; i < int(m_colors.size()); ++i) {
        if (m_colors[i] == HighlightColor) {
            m_colors[i] = RestColor;
            changed << i;
        }
    }
    return changed;
}
