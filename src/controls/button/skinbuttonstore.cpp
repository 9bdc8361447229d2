// The stored properties of a placed button: the keys under which the window keeps them, with
// their write and read defaults. Five keys differ from the property names, letter for letter.

#include "controls/button/buttoncolors.h"
#include "controls/button/skinbutton.h"
#include "platform/gdi/systemcolors.h"
#include "platform/propertybag.h"

using Gdi::ColorRef;
namespace SystemColor = Gdi::SystemColor;

namespace {

// A caption without a stored key reads as this; it is also the caption's write default, so an
// empty caption is stored and reads back empty.
const QString UnnamedCaption = QStringLiteral("skinButton");
constexpr ColorRef LightGrey = Gdi::rgb(192, 192, 192);

ColorRef systemRgb(int index)
{
    return ButtonColors::systemRgb(index);
}

} // namespace

void skinButton::WriteProperties(PropertyBag &bag) const
{
    bag.write("Icon", m_Icon);
    bag.write<qint32>("Style", m_Style, 3);
    bag.write<QString>("Caption", m_Caption, UnnamedCaption);
    bag.write<qint32>("IconSize", m_IconSize, 16);
    bag.write<qint32>("IconAlign", m_IconAlign, 1);
    bag.write<qint32>("CaptionAlign", m_CaptionAlign, 0);
    bag.write<qint32>("iNonThemeStyle", m_NonThemeStyle, 5);
    bag.write<bool>("Enabled", m_Enabled, true);
    bag.write<bool>("ShowFocus", m_ShowFocus, false);
    bag.write<bool>("USeCustomColors", m_UseCustomColors, false);
    bag.write<ColorRef>("BackColor", m_BackColor, systemRgb(SystemColor::BtnFace));
    bag.write<ColorRef>("HighlightColor", m_HighlightColor, systemRgb(SystemColor::Highlight));
    bag.write<ColorRef>("FontColor", m_FontColor, systemRgb(SystemColor::BtnText));
    bag.write<ColorRef>("FontHighlightColor", m_FontHighlightColor, systemRgb(SystemColor::BtnText));
    // The tip text is stored whenever there is one: the window keeps no other copy of it.
    bag.write<QString>("ToolTipText", m_ToolTipText, QString());
    bag.write<QString>("Tooltiptitle", m_ToolTipTitle);
    bag.write<qint32>("ToolTipIcon", m_ToolTipIcon);
    bag.write<qint32>("ToolTipType", m_ToolTipType);
    // The tip's background key defaults to the system tip text colour and its text key to the
    // tip background colour; reading uses the same pairs.
    bag.write<ColorRef>("ttBackColor", m_ToolTipBackColor, systemRgb(SystemColor::InfoText));
    bag.write<ColorRef>("ttForeColor", m_ToolTipForeColor, systemRgb(SystemColor::InfoBk));
    bag.write("Font", m_Host->font());
    bag.write<qint32>("ButtonType", m_ButtonType, 0);
    bag.write<bool>("Value", m_Value, false);
    bag.write<ColorRef>("MaskColor", m_MaskColor, LightGrey);
    bag.write<bool>("UseMaskColor", m_UseMaskColor, false);
    bag.write<qint32>("MousePointer", m_Host->mousePointer(), 0);
}

void skinButton::ReadProperties(const PropertyBag &bag)
{
    m_State = StateNormal;
    m_Icon = bag.read<Picture>("Icon", Picture{});
    m_Style = bag.read<qint32>("Style", 3);
    m_Caption = bag.read<QString>("Caption", UnnamedCaption);
    m_IconSize = qint16(bag.read<qint32>("IconSize", 16));
    m_CaptionAlign = bag.read<qint32>("CaptionAlign", 0);
    m_IconAlign = bag.read<qint32>("IconAlign", 1);
    m_NonThemeStyle = bag.read<qint32>("iNonThemeStyle", 5);
    m_Enabled = bag.read<bool>("Enabled", true);
    m_ShowFocus = bag.read<bool>("ShowFocus", false);
    m_UseCustomColors = bag.read<bool>("USeCustomColors", false);
    m_BackColor = bag.read<ColorRef>("BackColor", systemRgb(SystemColor::BtnFace));
    m_HighlightColor = bag.read<ColorRef>("HighlightColor", systemRgb(SystemColor::Highlight));
    m_FontColor = bag.read<ColorRef>("FontColor", systemRgb(SystemColor::BtnText));
    m_FontHighlightColor = bag.read<ColorRef>("FontHighlightColor", systemRgb(SystemColor::BtnText));

    // The container holds the tip text until the pointer comes over the button.
    m_Host->setTipText(bag.read<QString>("ToolTipText", m_ToolTipText));
    m_ToolTipText = bag.read<QString>("ToolTipText", QString());
    m_TipTextHeld = false;

    m_ToolTipTitle = bag.read<QString>("Tooltiptitle", QString());
    m_ToolTipIcon = bag.read<qint32>("ToolTipIcon", 0);
    m_ToolTipType = bag.read<qint32>("ToolTipType", 1);
    m_ToolTipBackColor = bag.read<ColorRef>("ttBackColor", systemRgb(SystemColor::InfoText));
    m_ToolTipForeColor = bag.read<ColorRef>("ttForeColor", systemRgb(SystemColor::InfoBk));
    m_Host->setFont(bag.read<FontDescription>("Font", m_Host->font()));
    m_ButtonType = bag.read<qint32>("ButtonType", 0);
    m_Value = bag.read<bool>("Value", false);
    m_UseMaskColor = bag.read<bool>("UseMaskColor", false);
    m_MaskColor = bag.read<ColorRef>("MaskColor", LightGrey);
    m_Host->setMousePointer(qint16(bag.read<qint32>("MousePointer", 0)));

    // A button stored as disabled is disabled in its window too, not only painted so.
    m_Host->setEnabled(m_Enabled);
    updateAccessKey();
    setupHook();
    Layout();
}
