/*
 * Turns a colour value into RGB: plain values pass through unchanged, system-colour values become
 * their current colour, and anything else fails.
 */
#include "platform/gdi/colortranslation.h"

#include "platform/gdi/systemcolors.h"

namespace Gdi {

std::optional<ColorRef> translateColor(quint32 value)
{
    if ((value & 0xFF000000u) == 0)
        return value;
    if ((value & 0xFF000000u) == 0x80000000u && (value & 0x00FFFFFFu) < quint32(SystemColor::Count))
        return systemColor(int(value & 0xFFu));
    return std::nullopt;
}

} // namespace Gdi
