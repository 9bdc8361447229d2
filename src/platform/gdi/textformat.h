#pragma once

namespace Gdi {

// The format flags of DeviceContext::drawText, with the platform's values.
namespace TextFormat {
enum : unsigned {
    Top = 0x0,
    Left = 0x0,
    Center = 0x1,
    Right = 0x2,
    VCenter = 0x4,      // single line only
    Bottom = 0x8,       // single line only
    WordBreak = 0x10,
    SingleLine = 0x20,
    NoClip = 0x100,
    CalcRect = 0x400,   // measure only: nothing is drawn, the rectangle is set to the text's
    NoPrefix = 0x800,
    EndEllipsis = 0x8000,
    WordEllipsis = 0x40000,
};
} // namespace TextFormat

} // namespace Gdi
