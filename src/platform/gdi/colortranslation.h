#pragma once

#include "platform/gdi/colorref.h"

#include <optional>

namespace Gdi {

// The value that names system colour `index` (0x80000000 + index).
constexpr quint32 systemColorValue(int index) { return 0x80000000u | quint32(index); }

constexpr bool isSystemColorValue(quint32 value) { return (value & 0x80000000u) != 0; }

// The platform's colour translation: a value whose high byte is 0 is itself; a system-colour
// value (high bit set, an index 0..30 in the low bits) becomes the current RGB of that colour
// (systemcolors.h); anything else fails, and the caller says what a failure gives.
std::optional<ColorRef> translateColor(quint32 value);

} // namespace Gdi
