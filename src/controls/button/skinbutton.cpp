/*
 * Draws the button into a persistent image that Refresh repaints in full and paintEvent only
 * copies to the screen. Each property setter stores its value and tells the host. Setters whose
 * property changes the layout then call Layout, which recomputes the rectangles and the window
 * region and ends in Refresh; the others only repaint. Mouse, keyboard, access-key and hook events
 * move m_State between normal, hot, pressed and disabled, and emit Click, MouseEnter and
 * MouseLeave. The host keeps the font, the mouse pointer, the enabled state and the container's
 * tip text. The button takes that text over while its own tip window exists (TipShow) and hands it
 * back in TipRemove and hideEvent.
 */
#include "controls/button/skinbutton.h"

#include "controls/button/buttonaccessible.h"
#include "controls/button/buttoncolors.h"
#include "controls/button/buttonlayout.h"
#include "controls/button/buttonpainter.h"
#include "controls/button/buttontipwindow.h"
#include "controls/button/buttontoolkit.h"
#include "controls/button/widgetbuttonhost.h"
#include "controls/button/windowhook.h"
#include "platform/gdi/devicecontext.h"
#include "platform/gdi/systemcolors.h"
#include "platform/shellopen.h"

#include <QKeyEvent>
#include <QPainter>
#include <QShortcutEvent>

using Gdi::ColorRef;
namespace SystemColor = Gdi::SystemColor;

// Delegates with an empty host, then builds the widget host around this button; the host's
// ambient-change callback goes to AmbientChanged.
skinButton::skinButton(QWidget *parent)
    : skinButton(std::unique_ptr<ButtonHost>(), parent)
{
    m_Host = std::make_unique<WidgetButtonHost>(this, [this](const QString &name) { AmbientChanged(name); });
}

// The caption format starts as the new-button format, and Layout later derives the aligned format
// from it. The surface background starts as the system button face.
skinButton::skinButton(std::unique_ptr<ButtonHost> host, QWidget *parent)
    : QWidget(parent), m_Host(std::move(host)), m_CaptionFormat(ButtonLayout::NewButtonFormat),
      m_SurfaceBackColor(ButtonColors::systemRgb(SystemColor::BtnFace))
{
    installButtonAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent covers the whole widget with the surface image, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

skinButton::~skinButton()
{
    // The hook goes first: it must not call into a button that is half taken down.
    m_HookedWindows.reset();
    // The QPointer is null if the tip window is already gone, and deleting null does nothing.
    delete m_TipWindow.data();
}

void skinButton::InitProperties()
{
    // Defaults for a newly placed button, which differ from the read defaults (Style 0 here
    // against 3, IconAlign 0 against 1, NonThemeStyle 0 against 5); the caption starts as the
    // control's name.
    m_Style = 0;
    m_Caption = m_Host->controlName();
    m_IconSize = 16;
    m_Icon = Picture{};
    m_ShowFocus = false;
    m_UseCustomColors = false;
    m_CaptionFormat = ButtonLayout::NewButtonFormat;
    m_Enabled = true;
    m_BackColor = ButtonColors::systemRgb(SystemColor::BtnFace);
    m_HighlightColor = ButtonColors::systemRgb(SystemColor::Highlight);
    m_FontColor = ButtonColors::systemRgb(SystemColor::BtnText);
    m_FontHighlightColor = ButtonColors::systemRgb(SystemColor::BtnText);
    m_ToolTipType = 1;
    m_IconAlign = m_CaptionAlign = m_NonThemeStyle = 0;
    m_ToolTipIcon = 0;
    m_ToolTipBackColor = m_ToolTipForeColor = 0;
    m_ButtonType = 0;
    m_Value = false;
    m_MaskColor = 0;
    m_UseMaskColor = false;
    m_ToolTipText.clear();
    m_ToolTipTitle.clear();
    // The caption just changed, so the access key is grabbed again from its mnemonic.
    updateAccessKey();
}

void skinButton::notify(const char *name)
{
    m_Host->propertyChanged(QString::fromLatin1(name));
}

bool skinButton::PaintIconGrayscale(Gdi::DeviceContext &dc, const Picture &icon, int x, int y, int height, int width)
{
    return ButtonToolkit::PaintIconGrayscale(dc, icon, x, y, height, width);
}

void skinButton::About()
{
    // Made on first use; if the window is deleted, the QPointer turns null and the next call makes
    // a new one.
    if (!m_About)
        m_About = new ButtonCreditWindow(Version(), this);
    m_About->showCredits();
}

bool skinButton::OpenLink(const QString &sLink)
{
    return ShellOpen(sLink);
}

// Setters: store, then the side effects in their fixed order.

template <typename T>
void skinButton::assignAndRelayout(T &member, const T &value, const char *name)
{
    // Order: store, tell the host, recompute the rectangles and region, then repaint, so that the
    // paint uses the new layout.
    member = value;
    notify(name);
    Layout();
    Refresh();
}

template <typename T>
void skinButton::assignAndRepaint(T &member, const T &value, const char *name)
{
    member = value;
    notify(name);
    Refresh();
}

void skinButton::setStyle(int NewStyle) { assignAndRelayout(m_Style, NewStyle, "Style"); }
void skinButton::setIcon(const Picture &NewIcon) { assignAndRelayout(m_Icon, NewIcon, "Icon"); }

QPixmap skinButton::designerIcon() const
{
    // An empty picture gives a null pixmap, which the designer shows as no icon.
    return m_Icon.isEmpty() ? QPixmap() : QPixmap::fromImage(m_Icon.image);
}

void skinButton::setDesignerIcon(const QPixmap &icon)
{
    // A null pixmap clears the icon; any other is kept as an ARGB32 bitmap, and setIcon relays out
    // the button.
    setIcon(icon.isNull() ? Picture() : Picture{Picture::Kind::Bitmap, icon.toImage().convertToFormat(QImage::Format_ARGB32)});
}
void skinButton::setIconAlign(int NewIconAlign) { assignAndRelayout(m_IconAlign, NewIconAlign, "IconAlign"); }
void skinButton::setIconSize(qint16 NewIconSize) { assignAndRelayout(m_IconSize, NewIconSize, "IconSize"); }
void skinButton::setCaptionAlign(int NewCaptionAlign)
{
    assignAndRelayout(m_CaptionAlign, NewCaptionAlign, "CaptionAlign");
}
void skinButton::setNonThemeStyle(int NewNonThemeStyle)
{
    assignAndRelayout(m_NonThemeStyle, NewNonThemeStyle, "NonThemeStyle");
}

void skinButton::setCaption(const QString &NewCaption)
{
    m_Caption = NewCaption;
    notify("Caption");
    // The mnemonic comes from the caption, so the key is updated before the caption is laid out
    // and painted.
    updateAccessKey();
    Layout();
}

void skinButton::setEnabled(bool bEnabled)
{
    // The state is reset first; Refresh then sets StateDisabled again if the button still paints
    // disabled.
    m_State = StateNormal;
    m_Enabled = bEnabled;
    Refresh();
    notify("Enabled");
    // The host learns the new enabled state only after the repaint.
    m_Host->setEnabled(bEnabled);
}

void skinButton::setShowFocus(bool value) { assignAndRepaint(m_ShowFocus, value, "ShowFocus"); }
void skinButton::setUseCustomColors(bool value) { assignAndRepaint(m_UseCustomColors, value, "UseCustomColors"); }
void skinButton::setBackColor(ColorRef value) { assignAndRepaint(m_BackColor, value, "BackColor"); }
void skinButton::setHighlightColor(ColorRef value) { assignAndRepaint(m_HighlightColor, value, "HighlightColor"); }
void skinButton::setFontColor(ColorRef value) { assignAndRepaint(m_FontColor, value, "FontColor"); }
void skinButton::setFontHighlightColor(ColorRef value) { assignAndRepaint(m_FontHighlightColor, value, "FontHighlightColor"); }
void skinButton::setToolTipTitle(const QString &value) { assignAndRepaint(m_ToolTipTitle, value, "TooltipTitle"); }
void skinButton::setToolTipIcon(int value) { assignAndRepaint(m_ToolTipIcon, value, "TooltipIcon"); }
void skinButton::setToolTipType(int value) { assignAndRepaint(m_ToolTipType, value, "ToolTipType"); }
void skinButton::setToolTipBackColor(ColorRef value) { assignAndRepaint(m_ToolTipBackColor, value, "ToolTipBackColor"); }
void skinButton::setToolTipForeColor(ColorRef value) { assignAndRepaint(m_ToolTipForeColor, value, "ToolTipForeColor"); }
void skinButton::setButtonType(int value) { assignAndRepaint(m_ButtonType, value, "ButtonType"); }
void skinButton::setValue(bool value) { assignAndRepaint(m_Value, value, "Value"); }
void skinButton::setMaskColor(ColorRef value) { assignAndRepaint(m_MaskColor, value, "MaskColor"); }
void skinButton::setUseMaskColor(bool value) { assignAndRepaint(m_UseMaskColor, value, "UseMaskColor"); }

void skinButton::setToolTipText(const QString &sToolTipText)
{
    m_ToolTipText = sToolTipText;
    // The text assigned is the tip's text: while the container holds the text it takes the new
    // one, so that the tip-building step below hands it on instead of dropping it.
    if (!m_TipTextHeld)
        m_Host->setTipText(sToolTipText);
    // Rebuilds the tip window. After this the button holds the tip text and the container's copy
    // is empty.
    TipShow();
    notify("ToolTipText");
    Refresh();
}

void skinButton::setFont(const FontDescription &newFont)
{
    // The font lives in the host; the caption rectangle does not depend on it, so this only
    // repaints.
    m_Host->setFont(newFont);
    Refresh();
    notify("Font");
}

void skinButton::setMousePointer(int lCursor)
{
    m_Host->setMousePointer(qint16(lCursor));
    notify("MousePointer");
}

void skinButton::AmbientChanged(const QString &PropertyName)
{
    // Refresh reads the host's displayAsDefault, so this is the only ambient setting that needs a
    // repaint.
    if (PropertyName == QLatin1String("DisplayAsDefault"))
        Refresh();
}

// Layout step: every resize, and the setters that change what the layout depends on.
void skinButton::Layout()
{
    if (width() < ButtonLayout::MinimumPixels || height() < ButtonLayout::MinimumPixels) {
        resize(std::max(width(), ButtonLayout::MinimumPixels), std::max(height(), ButtonLayout::MinimumPixels));
        return; // the resize runs this step again at the new size
    }
    m_ClientRect = ButtonLayout::clientRect(width(), height());
    m_CaptionRect = ButtonLayout::captionRect(width(), height());
    // Derived from the caption alignment and the format already held.
    m_CaptionFormat = ButtonLayout::captionFormat(m_CaptionAlign, m_CaptionFormat);
    // The surface is rebuilt only when the size changed, filled with the colour the painter last
    // cleared to.
    if (m_Surface.size() != size())
        m_Surface = Gdi::makeSurface(width(), height(), m_SurfaceBackColor);
    // The region depends on the style and the size, so it is reapplied on every layout.
    ApplyRegion();
    Refresh();
}

// Input.

void skinButton::leftDown()
{
    m_State = StatePressed;
    Refresh();
}

void skinButton::leftUp()
{
    // A toggle that is still off stays pressed until clickStep flips it. Trace: off, press gives
    // Pressed; release keeps Pressed; clickStep sets Value true and Hot, and Refresh then forces
    // Pressed because the toggle is on.
    m_State = (m_ButtonType == 1 && !m_Value) ? StatePressed : StateHot;
    Refresh();
    // Recorded so that a double-click press that follows counts as a left press.
    m_LastButton = 1;
}

void skinButton::clickStep()
{
    // Value flips before Click is emitted, so handlers read the new value.
    if (m_ButtonType == 1)
        m_Value = !m_Value;
    m_State = StateHot;
    Refresh();
    Q_EMIT Click();
}

void skinButton::Press()
{
    clickStep();
    // The reset state appears on the next Refresh; the hot look painted by clickStep stays until
    // then.
    m_State = StateNormal;
}

void skinButton::updateAccessKey()
{
    // The old grab is released first, so a caption change never leaves two access keys.
    if (m_AccessKeyId != 0)
        releaseShortcut(m_AccessKeyId);
    m_AccessKeyId = 0;
    // For example, "&OK" gives Alt+O; a caption without '&' gives an empty sequence and no grab.
    const QKeySequence key = QKeySequence::mnemonic(m_Caption);
    if (!key.isEmpty())
        m_AccessKeyId = grabShortcut(key);
}

bool skinButton::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut) {
        // Shortcut events with other ids go to QWidget.
        if (static_cast<QShortcutEvent *>(event)->shortcutId() == m_AccessKeyId) {
            Press();
            return true;
        }
    }
    return QWidget::event(event);
}

void skinButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        // Enabled again by the window: back to rest, as an assignment of Enabled does.
        if (isEnabled() && m_Enabled && m_State == StateDisabled)
            m_State = StateNormal;
        Refresh();
    }
    QWidget::changeEvent(event);
}

void skinButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Only copies the image; all drawing happens in Refresh.
    painter.drawImage(0, 0, m_Surface);
}

void skinButton::resizeEvent(QResizeEvent *)
{
    Layout();
}

void skinButton::showEvent(QShowEvent *)
{
    m_IsShown = true;
    Refresh();
}

void skinButton::hideEvent(QHideEvent *)
{
    m_IsShown = false;
    // While hidden, the container holds the tip text again.
    m_Host->setTipText(m_ToolTipText);
    m_TipTextHeld = false;
}

void skinButton::focusInEvent(QFocusEvent *)
{
    m_HasFocus = true;
    Refresh();
}

void skinButton::focusOutEvent(QFocusEvent *)
{
    m_HasFocus = false;
    Refresh();
}

namespace {

// The host's numbers of the mouse buttons: 1 left, 2 right, 4 middle.
int buttonNumber(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    // Any other mouse button is 0, which never counts as a click.
    default: return 0;
    }
}

} // namespace

void skinButton::mousePressEvent(QMouseEvent *event)
{
    // A fresh press ends any double click in progress.
    m_SecondPress = false;
    if (event->button() == Qt::LeftButton)
        leftDown();
}

void skinButton::mouseDoubleClickEvent(QMouseEvent *)
{
    // The second press of a double click: pressed again, but its release is no click.
    m_SecondPress = true;
    // m_LastButton is still the button of the previous release, so only a left double click
    // presses the face.
    if (m_LastButton == 1)
        leftDown();
}

void skinButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        leftUp();
    // Updated after leftUp, which has set it to 1, so m_LastButton always ends as the released
    // button's number.
    m_LastButton = buttonNumber(event->button());
    // Clears the marker as it is read. Trace of a double click: press, release (Click),
    // double-click press (marker set), release (no Click); one Click in all.
    const bool secondPress = std::exchange(m_SecondPress, false);
    if (!secondPress && rect().contains(event->position().toPoint()) && m_LastButton == 1)
        clickStep();
}

void skinButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        // A held key repeats its press; one press is one click.
        if (!event->isAutoRepeat()) {
            // Space clicks on the key-down; its release only sets the resting state through
            // leftUp.
            leftDown();
            clickStep();
        }
        return;
    case Qt::Key_Right:
        focusNextChild();
        return;
    case Qt::Key_Left:
        focusPreviousChild();
        return;
    default:
        // Ignored keys go on to the parent widget.
        event->ignore();
    }
}

void skinButton::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space) {
        if (!event->isAutoRepeat())
            leftUp();
        return;
    }
    event->ignore();
}

// The hook: the pointer entering and leaving, and colour or theme changes.

void skinButton::setupHook()
{
    // Mouse tracking and the hook exist only while the host runs, not at design time.
    if (!m_Host->isRunning()) {
        m_CanTrackMouse = false;
        return;
    }
    m_CanTrackMouse = true;
    if (!m_HookedWindows) {
        // Created once; later calls reuse it and hook the button again.
        m_HookedWindows = std::make_unique<WindowHook>(
            [this](bool before, bool &handled, bool &result, QWidget *window, QEvent *e) {
                zSubclass_Proc(before, handled, result, window, e);
            });
    }
    m_HookedWindows->hookWindow(this);
    for (QEvent::Type type : {QEvent::Enter, QEvent::MouseMove, QEvent::Leave, QEvent::StyleChange,
                              QEvent::ThemeChange, QEvent::PaletteChange, QEvent::ApplicationPaletteChange})
        m_HookedWindows->addMessage(this, type, WindowHook::After);
}

void skinButton::zSubclass_Proc(bool, bool &, bool &, QWidget *, QEvent *event)
{
    // Enter is raised on the Enter event or on the first move inside the rectangle; m_MouseInside
    // makes it happen once per visit.
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        // A window the host has disabled sees no pointer; a held button also sends the moves
        // outside the button to it, and those are no entering.
        if (m_MouseInside || !m_Host->isEnabled() || !isEnabled())
            return;
        if (event->type() == QEvent::MouseMove
            && !rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
            return;
        m_MouseInside = true;
        m_State = StateHot;
        Refresh();
        Q_EMIT MouseEnter();
        TipShow();
        return;
    case QEvent::Leave:
        if (!m_MouseInside)
            return;
        // The tip is removed before the repaint, and MouseLeave is emitted last.
        m_MouseInside = false;
        m_State = StateNormal;
        TipRemove();
        Refresh();
        Q_EMIT MouseLeave();
        return;
    case QEvent::StyleChange:
    case QEvent::ThemeChange:
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
        // Colours resolved from system colours may change, so the whole surface is repainted.
        Refresh();
        return;
    default:
        return;
    }
}

// The tip window: the button holds the container's tip text while it shows its own tip.

void skinButton::TipShow()
{
    // Only one tip window exists at a time: the old one goes before a new one is made.
    delete m_TipWindow.data();
    // The container's text is taken only once per hold; repeated calls keep the held text.
    if (!m_TipTextHeld) {
        m_ToolTipText = m_Host->tipText();
        m_Host->setTipText(QString());
        m_TipTextHeld = true;
    }
    ButtonTipWindow::Settings settings;
    settings.text = m_ToolTipText;
    // ToolTipType 1 is a balloon tip; other values are not.
    settings.balloon = m_ToolTipType == 1;
    settings.title = m_ToolTipTitle;
    settings.titleIcon = m_ToolTipIcon;
    // A title is set when there is a title text or a title icon.
    settings.setTitle = !m_ToolTipTitle.isEmpty() || m_ToolTipIcon != 0;
    // The stored defaults pair the tip background's colour with the tip text's: taken literally
    // they would write the text in the colour of the background behind it, so that pair means the
    // system's own tip colours.
    const bool systemTipColours = m_ToolTipForeColor == ButtonColors::systemRgb(SystemColor::InfoBk)
                                  && m_ToolTipBackColor == ButtonColors::systemRgb(SystemColor::InfoText);
    // 0 leaves the setting as the Settings default.
    if (m_ToolTipForeColor != 0 && !systemTipColours)
        settings.textColor = ButtonColors::ResolveColor(m_ToolTipForeColor);
    if (m_ToolTipBackColor != 0 && !systemTipColours)
        settings.backColor = ButtonColors::ResolveColor(m_ToolTipBackColor);
    // The tip covers the client rectangle from the last Layout.
    settings.toolRect = m_ClientRect;
    m_TipWindow = new ButtonTipWindow(this, settings);
}

void skinButton::TipRemove()
{
    // The text goes back to the container before the tip window is deleted.
    m_Host->setTipText(m_ToolTipText);
    m_TipTextHeld = false;
    delete m_TipWindow.data();
}

// Painting: the whole button, into the persistent image.

void skinButton::Refresh()
{
    // Refresh can run before any Layout (from show or a setter), so it makes sure the surface has
    // the widget's size.
    if (m_Surface.size() != size())
        m_Surface = Gdi::makeSurface(width(), height(), m_SurfaceBackColor);
    ButtonSurface surface(m_Surface, m_SurfaceBackColor);
    surface.setBackColor(m_SurfaceBackColor);
    // While hidden, nothing is drawn, but the background colour is still kept and an update is
    // still scheduled.
    if (m_IsShown) {
        // At design time every style but Palette shows hot.
        if (!m_Host->isRunning() && ButtonStyle(m_Style) != ButtonStyle::Palette)
            m_State = StateHot;
        // A toggle that is on always shows pressed, whatever the mouse did.
        if (m_ButtonType == 1 && m_Value)
            m_State = StatePressed;
        if (paintsDisabled()) {
            m_State = StateDisabled;
            // Disabled overrides every other state and clears to the system button face.
            surface.setBackColor(ButtonColors::systemRgb(SystemColor::BtnFace));
        }
        ButtonLook look;
        look.style = ButtonStyle(m_Style);
        look.face = {m_State, m_HasFocus, m_ShowFocus, m_Host->displayAsDefault(), m_UseCustomColors,
                     m_BackColor, m_HighlightColor};
        look.enabled = !paintsDisabled();
        look.icon = m_Icon;
        look.iconAlign = m_IconAlign;
        look.iconSize = m_IconSize;
        look.useMaskColor = m_UseMaskColor;
        look.maskColor = m_MaskColor;
        look.caption = m_Caption;
        look.captionRect = m_CaptionRect;
        look.captionFormat = m_CaptionFormat;
        look.font = m_Host->font().toQFont();
        look.fontColor = m_FontColor;
        look.fontHighlightColor = m_FontHighlightColor;
        // Without a visual theme, style 6 hands over to the non-theme style from the next paint on.
        if (!ButtonPainter::paint(surface, look))
            m_Style = m_NonThemeStyle;
    }
    // Kept for the next makeSurface and the next Refresh.
    m_SurfaceBackColor = surface.backColor();
    update();
}

void skinButton::ApplyRegion()
{
    // The shape of the window comes from the style and the current size.
    setMask(ButtonPainter::regionFor(ButtonStyle(m_Style), width(), height()));
}
