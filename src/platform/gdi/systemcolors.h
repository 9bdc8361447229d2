#pragma once

#include "platform/gdi/colorref.h"

#include <array>
#include <optional>

namespace Gdi {

// The system colours by their platform index (the number a system-colour value carries).
namespace SystemColor {
enum Index : int {
    ScrollBar = 0,
    Background = 1,
    ActiveCaption = 2,
    InactiveCaption = 3,
    Menu = 4,
    Window = 5,
    WindowFrame = 6,
    MenuText = 7,
    WindowText = 8,
    CaptionText = 9,
    ActiveBorder = 10,
    InactiveBorder = 11,
    AppWorkspace = 12,
    Highlight = 13,
    HighlightText = 14,
    BtnFace = 15,
    BtnShadow = 16,
    GrayText = 17,
    BtnText = 18,
    InactiveCaptionText = 19,
    BtnHighlight = 20,
    DarkShadow3D = 21,
    Light3D = 22,
    InfoText = 23,
    InfoBk = 24,
    HotLight = 26,
    GradientActiveCaption = 27,
    GradientInactiveCaption = 28,
    MenuHilight = 29,
    MenuBar = 30,
};
inline constexpr int Count = 31;
} // namespace SystemColor

// Where the current RGB of a system colour comes from.
enum class SystemColorSource {
    // The application's palette for the roles it has (button face and text, window, highlight,
    // grey text, the 3-D shades, tips, links), the classic table for the rest. The program's choice.
    ApplicationPalette,
    // The classic table alone: fixed values, so drawing tests get exact numbers.
    ClassicTable,
};

// The current RGB of the system colour `index`; nothing when the index names none (outside
// 0..30). Index 25 names no colour on the platform either and reads as black.
std::optional<ColorRef> systemColor(int index);

// Changes one entry of the classic table, as a change of the colour scheme would (tests);
// resetClassicTable brings back the classic values (button face 212,208,200 and so on).
void setClassicColor(int index, ColorRef colour);
void resetClassicTable();

// Takes the system colours from `source` while it lives (tests); afterwards the previous source
// and classic table are back, whatever setClassicColor changed meanwhile.
class ScopedSystemColors {
public:
    explicit ScopedSystemColors(SystemColorSource source);
    ~ScopedSystemColors();
    ScopedSystemColors(const ScopedSystemColors &) = delete;
    ScopedSystemColors &operator=(const ScopedSystemColors &) = delete;

private:
    SystemColorSource m_previousSource;
    std::array<ColorRef, SystemColor::Count> m_previousTable;
};

} // namespace Gdi
