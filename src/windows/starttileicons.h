#pragma once

#include <QPixmap>

// The pictures of the start window's eight tool tiles, drawn in code: flat pictograms in a few
// colours with a dark outline on a transparent background. Drawing them loads no image file, icon
// theme or image-format plugin, and they look the same on every desktop.
namespace StartTileIcons {

inline constexpr int Count = 8;

// The picture of tile `tile` (0 new configuration, 1 hardware information, 2 wizard,
// 3 recommended hardware, 4 open file, 5 recommended configurations, 6 hardware prices,
// 7 settings centre), `size` device-independent pixels square at the device pixel ratio `dpr`.
// A number outside 0..7 gives a null pixmap.
QPixmap pixmap(int tile, int size, qreal dpr = 1.0);

} // namespace StartTileIcons
