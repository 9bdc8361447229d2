#pragma once

#include "controls/button/buttoncreditwindow.h"
#include "controls/button/buttonhost.h"
#include "controls/button/buttonstate.h"
#include "controls/button/buttontipwindow.h"
#include "platform/fontdescription.h"
#include "platform/gdi/devicecontext.h"
#include "platform/gdi/colorref.h"
#include "platform/gdi/rect.h"
#include "platform/picture.h"

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <memory>

class PropertyBag;
class WindowHook;

// The owner-drawn push and toggle button of the program's windows. It keeps its look as a
// persistent image, redrawn in full by Refresh on every change; paintEvent only shows it.
class skinButton : public QWidget {
    Q_OBJECT
    // The properties under their own names, as the form designer shows and saves them.
    Q_PROPERTY(int Style READ Style WRITE setStyle)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QPixmap Icon READ designerIcon WRITE setDesignerIcon)
    Q_PROPERTY(int IconAlign READ IconAlign WRITE setIconAlign)
    Q_PROPERTY(int IconSize READ designerIconSize WRITE setDesignerIconSize)
    Q_PROPERTY(int CaptionAlign READ CaptionAlign WRITE setCaptionAlign)
    Q_PROPERTY(int NonThemeStyle READ NonThemeStyle WRITE setNonThemeStyle)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(bool ShowFocus READ ShowFocus WRITE setShowFocus)
    Q_PROPERTY(bool UseCustomColors READ UseCustomColors WRITE setUseCustomColors)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(uint HighlightColor READ HighlightColor WRITE setHighlightColor)
    Q_PROPERTY(uint FontColor READ FontColor WRITE setFontColor)
    Q_PROPERTY(uint FontHighlightColor READ FontHighlightColor WRITE setFontHighlightColor)
    Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
    Q_PROPERTY(QString ToolTipTitle READ ToolTipTitle WRITE setToolTipTitle)
    Q_PROPERTY(int ToolTipIcon READ ToolTipIcon WRITE setToolTipIcon)
    Q_PROPERTY(int ToolTipType READ ToolTipType WRITE setToolTipType)
    Q_PROPERTY(uint ToolTipBackColor READ ToolTipBackColor WRITE setToolTipBackColor)
    Q_PROPERTY(uint ToolTipForeColor READ ToolTipForeColor WRITE setToolTipForeColor)
    Q_PROPERTY(QFont Font READ designerFont WRITE setDesignerFont)
    Q_PROPERTY(int ButtonType READ ButtonType WRITE setButtonType)
    Q_PROPERTY(int MousePointer READ designerMousePointer WRITE setMousePointer)
    Q_PROPERTY(bool Value READ Value WRITE setValue)
    Q_PROPERTY(uint MaskColor READ MaskColor WRITE setMaskColor)
    Q_PROPERTY(bool UseMaskColor READ UseMaskColor WRITE setUseMaskColor)
public:
    // A button whose host is the widget itself (WidgetButtonHost).
    explicit skinButton(QWidget *parent = nullptr);
    // A button with the given host (a window that keeps the settings itself, or a test's).
    skinButton(std::unique_ptr<ButtonHost> host, QWidget *parent = nullptr);
    ~skinButton() override;

    ButtonHost &host() const { return *m_Host; }

    // The three ways a host brings a button to life: placed new, or from its stored properties,
    // and the saving of those.
    void InitProperties();
    void ReadProperties(const PropertyBag &bag);
    void WriteProperties(PropertyBag &bag) const;

    // Public operations.
    void zSubclass_Proc(bool before, bool &handled, bool &answer, QWidget *window, QEvent *event);
    void Refresh();
    // The credit window, shown topmost until it is clicked; a host offers it from its property
    // browser.
    void About();
    static QString Version() { return QStringLiteral("3.4.0"); }
    // The icon in grey at (x, y), `width` by `height` (0: its own size).
    static bool PaintIconGrayscale(Gdi::DeviceContext &dc, const Picture &icon, int x = 0, int y = 0,
                                   int height = 0, int width = 0);

    int Style() const { return m_Style; }
    void setStyle(int NewStyle);
    QString Caption() const { return m_Caption; }
    void setCaption(const QString &NewCaption);
    Picture Icon() const { return m_Icon; }
    void setIcon(const Picture &NewIcon);
    int IconAlign() const { return m_IconAlign; }
    void setIconAlign(int NewIconAlign);
    qint16 IconSize() const { return m_IconSize; }
    void setIconSize(qint16 NewIconSize);
    int CaptionAlign() const { return m_CaptionAlign; }
    void setCaptionAlign(int NewCaptionAlign);
    int NonThemeStyle() const { return m_NonThemeStyle; }
    void setNonThemeStyle(int NewNonThemeStyle);
    bool Enabled() const { return m_Enabled; }
    void setEnabled(bool bEnabled);
    bool ShowFocus() const { return m_ShowFocus; }
    void setShowFocus(bool bShowFocus);
    bool UseCustomColors() const { return m_UseCustomColors; }
    void setUseCustomColors(bool bUseCustomColors);
    Gdi::ColorRef BackColor() const { return m_BackColor; }
    void setBackColor(Gdi::ColorRef lBackColor);
    Gdi::ColorRef HighlightColor() const { return m_HighlightColor; }
    void setHighlightColor(Gdi::ColorRef lHighlightColor);
    Gdi::ColorRef FontColor() const { return m_FontColor; }
    void setFontColor(Gdi::ColorRef lFontColor);
    Gdi::ColorRef FontHighlightColor() const { return m_FontHighlightColor; }
    void setFontHighlightColor(Gdi::ColorRef lFontHighlightColor);
    QString ToolTipText() const { return m_ToolTipText; }
    void setToolTipText(const QString &sToolTipText);
    QString ToolTipTitle() const { return m_ToolTipTitle; }
    void setToolTipTitle(const QString &sTooltipTitle);
    int ToolTipIcon() const { return m_ToolTipIcon; }
    void setToolTipIcon(int lTooltipIcon);
    int ToolTipType() const { return m_ToolTipType; }
    void setToolTipType(int lNewTTType);
    Gdi::ColorRef ToolTipBackColor() const { return m_ToolTipBackColor; }
    void setToolTipBackColor(Gdi::ColorRef lToolTipBackColor);
    Gdi::ColorRef ToolTipForeColor() const { return m_ToolTipForeColor; }
    void setToolTipForeColor(Gdi::ColorRef lToolTipForeColor);
    FontDescription Font() const { return m_Host->font(); }
    void setFont(const FontDescription &newFont);
    int ButtonType() const { return m_ButtonType; }
    void setButtonType(int newType);
    qint16 MousePointer() const { return m_Host->mousePointer(); }
    void setMousePointer(int lCursor);
    bool Value() const { return m_Value; }
    void setValue(bool newValue);
    Gdi::ColorRef MaskColor() const { return m_MaskColor; }
    void setMaskColor(Gdi::ColorRef newValue);
    bool UseMaskColor() const { return m_UseMaskColor; }
    void setUseMaskColor(bool newValue);

    // Opens a link through the desktop: only absolute http, https and mailto addresses, never a
    // local program or path; false for anything else or when nothing could open it.
    bool OpenLink(const QString &sLink);

    // The form designer's forms of the properties whose own types it does not edit: the icon as
    // a pixmap (kept as a bitmap), the font as a Qt font, the small numbers as ints.
    QPixmap designerIcon() const;
    void setDesignerIcon(const QPixmap &icon);
    int designerIconSize() const { return IconSize(); }
    void setDesignerIconSize(int size) { setIconSize(qint16(qBound(-32768, size, 32767))); }
    QFont designerFont() const { return Font().toQFont(); }
    void setDesignerFont(const QFont &font) { setFont(FontDescription::fromQFont(font)); }
    int designerMousePointer() const { return MousePointer(); }

    // A press from outside the pointer and keyboard (an assistive tool): what the access key does.
    void Press();

    // The host tells the button that one of its ambient settings changed.
    void AmbientChanged(const QString &PropertyName);

    // What the button shows and knows, for its host and its tests.
    const QImage &surface() const { return m_Surface; }
    ButtonState state() const { return m_State; }
    bool hasFocusFlag() const { return m_HasFocus; }
    bool isShownFlag() const { return m_IsShown; }
    bool mouseInside() const { return m_MouseInside; }
    bool canTrackMouse() const { return m_CanTrackMouse; }
    int lastButton() const { return m_LastButton; }
    Gdi::Rect clientRect() const { return m_ClientRect; }
    Gdi::Rect captionRect() const { return m_CaptionRect; }
    unsigned captionFormat() const { return m_CaptionFormat; }
    ButtonTipWindow *tipWindow() const { return m_TipWindow.data(); }
    ButtonCreditWindow *creditWindow() const { return m_About.data(); }
    // The colour the surface was last cleared to (the painter's first fill).
    Gdi::ColorRef surfaceBackColor() const { return m_SurfaceBackColor; }

Q_SIGNALS:
    void Click();
    void MouseEnter();
    void MouseLeave();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void notify(const char *name);
    // Painted disabled: the property says so, or the window has disabled the button.
    bool paintsDisabled() const { return !m_Enabled || !isEnabled(); }
    template <typename T>
    void assignAndRelayout(T &member, const T &value, const char *name);
    template <typename T>
    void assignAndRepaint(T &member, const T &value, const char *name);
    void Layout();
    void ApplyRegion();
    void leftDown();
    void leftUp();
    void clickStep();
    void updateAccessKey();
    void setupHook();
    void TipShow();
    void TipRemove();

    std::unique_ptr<ButtonHost> m_Host;
    std::unique_ptr<WindowHook> m_HookedWindows;

    int m_Style = 0;
    QString m_Caption;
    Picture m_Icon;
    int m_IconAlign = 0;
    qint16 m_IconSize = 16;
    int m_CaptionAlign = 0;
    int m_NonThemeStyle = 0;
    bool m_Enabled = true;
    bool m_ShowFocus = false;
    bool m_UseCustomColors = false;
    Gdi::ColorRef m_BackColor = 0;
    Gdi::ColorRef m_HighlightColor = 0;
    Gdi::ColorRef m_FontColor = 0;
    Gdi::ColorRef m_FontHighlightColor = 0;
    QString m_ToolTipText;
    QString m_ToolTipTitle;
    int m_ToolTipIcon = 0;
    int m_ToolTipType = 1;
    Gdi::ColorRef m_ToolTipBackColor = 0;
    Gdi::ColorRef m_ToolTipForeColor = 0;
    int m_ButtonType = 0;
    bool m_Value = false;
    Gdi::ColorRef m_MaskColor = 0;
    bool m_UseMaskColor = false;

    ButtonState m_State = StateNone;
    bool m_HasFocus = false;
    bool m_IsShown = false;
    bool m_MouseInside = false;
    bool m_CanTrackMouse = false;
    int m_LastButton = 0;
    bool m_SecondPress = false; // the release that ends a double click is no click
    bool m_TipTextHeld = false; // the button, not the container, holds the tip text
    unsigned m_CaptionFormat;
    Gdi::Rect m_ClientRect;
    Gdi::Rect m_CaptionRect;
    int m_AccessKeyId = 0;
    QPointer<ButtonTipWindow> m_TipWindow;
    QPointer<ButtonCreditWindow> m_About;

    QImage m_Surface;
    // Starts as the system button face, as a new control's background does.
    Gdi::ColorRef m_SurfaceBackColor;
};
