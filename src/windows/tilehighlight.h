#pragma once

#include "platform/gdi/colorref.h"

#include <QList>
#include <vector>

// The highlight of the start window's tool tiles: the pointer over a tile's own surface lights
// that tile and puts any other lit tile back to rest; the pointer over the window's own surface
// or its title puts every lit tile back to rest. Each call returns the tiles whose colour it
// changed, in the order it changed them.
class TileHighlight {
public:
    static constexpr Gdi::ColorRef RestColor = Gdi::rgb(224, 240, 240);
    static constexpr Gdi::ColorRef HighlightColor = Gdi::rgb(192, 255, 192);

    explicit TileHighlight(int tileCount);

    Gdi::ColorRef color(int tile) const { return m_colors[tile]; }

    QList<int> pointerOverTile(int tile);
    QList<int> pointerOverWindow();

private:
    std::vector<Gdi::ColorRef> m_colors;
};
