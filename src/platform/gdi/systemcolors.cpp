/*
 * Serves system colours from one process-wide state: a source choice and a copy of the classic
 * table. With the palette source and a running GUI application, the roles the palette has come
 * from it and the rest from the table; otherwise everything comes from the table. Tests change the
 * source through ScopedSystemColors and edit entries with setClassicColor, and the scope's
 * destructor restores both.
 */
#include "platform/gdi/systemcolors.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>
#include <utility>

namespace Gdi {
namespace {

using Table = std::array<ColorRef, SystemColor::Count>;

// Entries are in enum index order, one per index 0..30, since systemColor indexes the table
// directly by the system-colour number.
constexpr Table classicValues = {
    rgb(212, 208, 200), // ScrollBar
    rgb(58, 110, 165),  // Background
    rgb(10, 36, 106),   // ActiveCaption
    rgb(128, 128, 128), // InactiveCaption
    rgb(212, 208, 200), // Menu
    rgb(255, 255, 255), // Window
    rgb(0, 0, 0),       // WindowFrame
    rgb(0, 0, 0),       // MenuText
    rgb(0, 0, 0),       // WindowText
    rgb(255, 255, 255), // CaptionText
    rgb(212, 208, 200), // ActiveBorder
    rgb(212, 208, 200), // InactiveBorder
    rgb(128, 128, 128), // AppWorkspace
    rgb(10, 36, 106),   // Highlight
    rgb(255, 255, 255), // HighlightText
    rgb(212, 208, 200), // BtnFace
    rgb(128, 128, 128), // BtnShadow
    rgb(128, 128, 128), // GrayText
    rgb(0, 0, 0),       // BtnText
    rgb(212, 208, 200), // InactiveCaptionText
    rgb(255, 255, 255), // BtnHighlight
    rgb(64, 64, 64),    // DarkShadow3D
    rgb(212, 208, 200), // Light3D
    rgb(0, 0, 0),       // InfoText
    rgb(255, 255, 225), // InfoBk
    rgb(0, 0, 0),       // 25: no colour
    rgb(0, 0, 128),     // HotLight
    rgb(166, 202, 240), // GradientActiveCaption
    rgb(192, 192, 192), // GradientInactiveCaption
    rgb(10, 36, 106),   // MenuHilight
    rgb(212, 208, 200), // MenuBar
};

// The single shared state; the table starts as a copy of the classic values so entries can be
// edited and reset.
struct State {
    SystemColorSource source = SystemColorSource::ApplicationPalette;
    Table table = classicValues;
};

State &state()
{
    // A function-local static, created on first use.
    static State s;
    return s;
}

// The palette's colour for a system colour, when the palette has that role.
std::optional<QColor> fromPalette(const QPalette &p, int index)
{
    using namespace SystemColor;
    switch (index) {
    case BtnFace: case Menu: case MenuBar: case ScrollBar: case ActiveBorder: case InactiveBorder:
        // All the grey surface colours share the palette's button colour.
        return p.color(QPalette::Active, QPalette::Button);
    case BtnText: case MenuText:
        return p.color(QPalette::Active, QPalette::ButtonText);
    case Window:
        return p.color(QPalette::Active, QPalette::Base);
    case WindowText:
        return p.color(QPalette::Active, QPalette::Text);
    case Highlight: case MenuHilight:
        return p.color(QPalette::Active, QPalette::Highlight);
    case HighlightText:
        return p.color(QPalette::Active, QPalette::HighlightedText);
    case GrayText:
        // Grey text comes from the disabled colour group, not the active one.
        return p.color(QPalette::Disabled, QPalette::Text);
    case BtnShadow:
        return p.color(QPalette::Active, QPalette::Dark);
    case DarkShadow3D:
        return p.color(QPalette::Active, QPalette::Shadow);
    case BtnHighlight:
        return p.color(QPalette::Active, QPalette::Light);
    case Light3D:
        return p.color(QPalette::Active, QPalette::Midlight);
    case InfoText:
        return p.color(QPalette::Active, QPalette::ToolTipText);
    case InfoBk:
        return p.color(QPalette::Active, QPalette::ToolTipBase);
    case HotLight:
        return p.color(QPalette::Active, QPalette::Link);
    // Captions, backgrounds, frames, the workspace, gradients and index 25 have no palette role
    // and fall back to the table.
    default:
        return std::nullopt;
    }
}

} // namespace

ScopedSystemColors::ScopedSystemColors(SystemColorSource source)
    : m_previousSource(std::exchange(state().source, source)), m_previousTable(state().table)
{
}

ScopedSystemColors::~ScopedSystemColors()
{
    state().source = m_previousSource;
    state().table = m_previousTable;
}

std::optional<ColorRef> systemColor(int index)
{
    if (index < 0 || index >= SystemColor::Count)
        return std::nullopt;
    // Without a QGuiApplication the palette is not consulted, so even the palette source reads the
    // table.
    if (state().source == SystemColorSource::ApplicationPalette && qGuiApp) {
        if (const auto colour = fromPalette(QGuiApplication::palette(), index))
            return fromQRgb(colour->rgb());
    }
    return state().table[size_t(index)];
}

void setClassicColor(int index, ColorRef colour)
{
    if (index >= 0 && index < SystemColor::Count)
        state().table[size_t(index)] = colour & 0xFFFFFFu;
}

void resetClassicTable() { state().table = classicValues; }

} // namespace Gdi
