/*
 * Paints images with a colour key. Both methods return early on a non-positive size and resolve
 * the mask through OffsetColor with no offset. They then hand the copy to the GDI layer, bitmaps
 * as plain images and icons through the icon variant.
 */
#include "controls/tabstrip/imagemanipulation.h"

#include "controls/tabstrip/kestreldrawing.h"
#include "platform/gdi/devicecontext.h"
#include "platform/gdi/maskedcopy.h"

void cImageManipulation::PaintTransparentDC(Gdi::DeviceContext &dest, int xDest, int yDest, int Width,
                                            int Height, const QImage &source, int xSrc, int ySrc,
                                            quint32 clrMask) const
{
    if (Width <= 0 || Height <= 0)
        return;
    // An offset of 0 only translates the colour, so a system colour is compared as its concrete
    // value and an unresolvable one as black.
    Gdi::paintTransparent(dest, xDest, yDest, Width, Height, source, xSrc, ySrc, OffsetColor(clrMask, 0));
}

void cImageManipulation::PaintTransparentPicture(Gdi::DeviceContext &dest, const Picture &picSource,
                                                 int xDest, int yDest, int Width, int Height, int xSrc,
                                                 int ySrc, quint32 clrMask) const
{
    if (picSource.isEmpty() || Width <= 0 || Height <= 0)
        return;
    if (picSource.kind == Picture::Kind::Bitmap)
        PaintTransparentDC(dest, xDest, yDest, Width, Height, picSource.image, xSrc, ySrc, clrMask);
    else if (picSource.kind == Picture::Kind::Icon)
        Gdi::paintTransparentIcon(dest, xDest, yDest, Width, Height, picSource.image, xSrc, ySrc,
                                  OffsetColor(clrMask, 0));
}
