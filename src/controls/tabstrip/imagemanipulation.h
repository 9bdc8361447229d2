#pragma once

#include "platform/picture.h"

#include <QImage>

namespace Gdi {
class DeviceContext;
}

// Copies a rectangle of an image onto a surface so that the pixels of one mask colour stay
// transparent: the destination shows through wherever the source has the mask colour.
class cImageManipulation {
public:
    // The Width x Height block at (xSrc, ySrc) of `source` to (xDest, yDest) of `dest`, leaving
    // out the pixels equal to clrMask (which may name a system colour; one that cannot be
    // resolved counts as black).
    void PaintTransparentDC(Gdi::DeviceContext &dest, int xDest, int yDest, int Width, int Height,
                            const QImage &source, int xSrc = 0, int ySrc = 0,
                            quint32 clrMask = 0xFF00FF) const;

    // The same for a picture: a bitmap as it is; an icon first drawn (at its own size, through
    // its transparency) onto a Width x Height block of the mask colour, so that what the icon
    // leaves uncovered stays transparent too. Empty pictures and other kinds draw nothing.
    void PaintTransparentPicture(Gdi::DeviceContext &dest, const Picture &picSource, int xDest,
                                 int yDest, int Width, int Height, int xSrc = 0, int ySrc = 0,
                                 quint32 clrMask = 0xFF00FF) const;
};
