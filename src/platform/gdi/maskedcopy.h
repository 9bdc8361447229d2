#pragma once

#include "platform/gdi/devicecontext.h"

namespace Gdi {

// Copies the width by height block at (xSrc, ySrc) of `source` to (xDest, yDest) of `dest`,
// leaving transparent every pixel whose source colour is `mask` (an RGB value; translate a
// system colour first): the destination shows through there. Pixels whose source lies outside
// `source` count as transparent too. The source's alpha is not looked at.
void paintTransparent(DeviceContext &dest, int xDest, int yDest, int width, int height,
                      const QImage &source, int xSrc, int ySrc, ColorRef mask);

// The same for an icon: it lies at its own size at (0, 0) of a width by height block whose
// uncovered rest is transparent, and the block is copied as above, except that the icon is laid
// over the destination through its alpha (a soft rim blends with the destination); its opaque
// pixels of the `mask` colour stay transparent.
void paintTransparentIcon(DeviceContext &dest, int xDest, int yDest, int width, int height,
                          const QImage &icon, int xSrc, int ySrc, ColorRef mask);

} // namespace Gdi
