#pragma once

#include "controls/tabstrip/ctabs.h"
#include "controls/tabstrip/tablayout.h"
#include "controls/tabstrip/pointertracking.h"
#include "platform/fontdescription.h"
#include "platform/gdi/colorref.h"
#include "platform/gdi/rect.h"

#include <QHash>
#include <QFont>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class PropertyBag;
class RepeatClock;
class ScrollButton;

// The owner-drawn tab strip: a row (or column) of tabs along one edge and a framed body in the
// rest. It is a container: the host places its own widgets on it and shows the page of the
// selected tab when TabPressed arrives. Tabs count from 1.
class xpKestrelTab : public QWidget {
    Q_OBJECT
    // The properties under their own names, as the form designer shows and saves them. Each tab's
    // values are lists, one entry a tab; a list longer than the tabs adds tabs. The designer saves
    // only what it shows, so the lists are shown too.
    Q_PROPERTY(int Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(int TabHeight READ TabHeight WRITE setTabHeight)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(uint BackColorScroll READ BackColorScroll WRITE setBackColorScroll)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(uint ForeColorActive READ ForeColorActive WRITE setForeColorActive)
    Q_PROPERTY(uint ForeColorHot READ ForeColorHot WRITE setForeColorHot)
    Q_PROPERTY(uint ForeColorDisabled READ ForeColorDisabled WRITE setForeColorDisabled)
    Q_PROPERTY(uint FrameColor READ FrameColor WRITE setFrameColor)
    Q_PROPERTY(uint ScrollArrowColor READ ScrollArrowColor WRITE setScrollArrowColor)
    Q_PROPERTY(uint MaskColor READ MaskColor WRITE setMaskColor)
    Q_PROPERTY(uint TabHotStripColor READ TabHotStripColor WRITE setTabHotStripColor)
    Q_PROPERTY(int SelectedTab READ SelectedTab WRITE setSelectedTab)
    Q_PROPERTY(QFont Font READ designerFont WRITE setDesignerFont)
    Q_PROPERTY(int NumberOfTabs READ NumberOfTabs WRITE setNumberOfTabs)
    Q_PROPERTY(QStringList TabCaptions READ TabCaptions WRITE setTabCaptions)
    Q_PROPERTY(QStringList TabWidths READ TabWidths WRITE setTabWidths)
    Q_PROPERTY(QStringList TabEnabledStates READ TabEnabledStates WRITE setTabEnabledStates)
    Q_PROPERTY(QStringList TabAutoSizes READ TabAutoSizes WRITE setTabAutoSizes)
    Q_PROPERTY(QStringList TabPictures READ TabPictures WRITE setTabPictures)

public:
    // The values of Alignment.
    using enum TabLayout::Alignment;

    // No window shows taller tabs, or more of them: a tab height is cut to MaxTabHeight (the
    // strip draws surfaces of its square) and a stored tab count to MaxStoredTabs. A stored tab
    // width is cut to MaxStoredTabWidth either way (tabs at the side make scroll buttons that wide).
    static constexpr int MaxTabHeight = 1024;
    static constexpr int MaxStoredTabs = 1024;
    static constexpr int MaxStoredTabWidth = 4096;

    // A new strip holds the values of a freshly placed one: a tab "Tab1", the colours derived
    // from the parent's background. ReadProperties replaces them with stored ones.
    explicit xpKestrelTab(QWidget *parent = nullptr);
    ~xpKestrelTab() override;

    void pRightDown_MouseDown(int Button, int Shift, float x, float y);

    int TabHeight() const { return m_TabHeight; }
    void setTabHeight(int NewTabHeight);
    Gdi::ColorRef BackColor() const { return m_BackColor; }
    void setBackColor(Gdi::ColorRef NewBackColor);
    Gdi::ColorRef ForeColor() const { return m_ForeColor; }
    void setForeColor(Gdi::ColorRef NewForeColor);
    Gdi::ColorRef ForeColorActive() const { return m_ForeColorActive; }
    void setForeColorActive(Gdi::ColorRef NewForeColorActive);
    Gdi::ColorRef ForeColorDisabled() const { return m_ForeColorDisabled; }
    void setForeColorDisabled(Gdi::ColorRef NewDissColor);
    Gdi::ColorRef FrameColor() const { return m_FrameColor; }
    void setFrameColor(Gdi::ColorRef NewFrameColor);
    Gdi::ColorRef ScrollArrowColor() const { return m_ScrollArrowColor; }
    void setScrollArrowColor(Gdi::ColorRef NewScrollColor);

    // Indexed properties: an Index beyond the stored items reads as the empty item's value and
    // is not written. Index 0 is a placeholder item.
    int TabWidth(int Index) const;
    void setTabWidth(int Index, int NewTabWidth);
    bool AutoSize(int Index) const;
    void setAutoSize(int Index, bool NewAutoSize);
    bool TabEnabled(int Index) const;
    void setTabEnabled(int Index, bool NewTabEnabled);
    QString TabCaption(int Index) const;
    void setTabCaption(int Index, const QString &NewTabCaption);
    Picture TabPicture(int Index) const;
    void setTabPicture(int Index, const Picture &NewTabPicture);

    const FontDescription &Font() const { return m_Font; }
    void setFont(const FontDescription &newFont);
    Gdi::ColorRef MaskColor() const { return m_MaskColor; }
    void setMaskColor(Gdi::ColorRef NewMaskColor);
    int NumberOfTabs() const { return m_NumberOfTabs; }
    int Alignment() const { return m_Alignment; }
    void setAlignment(int NewAlignment);
    Gdi::ColorRef ForeColorHot() const { return m_ForeColorHot; }
    void setForeColorHot(Gdi::ColorRef NewForeColorHot);
    int SelectedTab() const { return m_SelectedTab; }
    void setSelectedTab(int NewSelectedTab);
    Gdi::ColorRef BackColorScroll() const { return m_BackColorScroll; }
    void setBackColorScroll(Gdi::ColorRef NewScrollColor);
    Gdi::ColorRef TabHotStripColor() const { return m_TabHotStripColor; }
    void setTabHotStripColor(Gdi::ColorRef NewStripColor);

    void DrawTab();
    int AddTab(int iTabWidth = 60, const QString &sTabText = {}, bool bTabEn = true,
               bool bAutoSize = true, const Picture &pTabPicture = {});
    void DeleteTab();
    void GetPictureSize(const Picture &pPicture, int &picX, int &picY) const;
    int GetTabAccessKey(int iKey) const;
    void DrawUnSelectedTab(int Index);
    void DrawSelectedTab(int Index);

    // The form designer's forms of the properties above: the tab count reached by adding tabs at
    // the end or deleting the last; per tab, captions as they are, widths as decimal text,
    // flags as "1"/"0", pictures as "bitmap:" or "icon:" followed by PNG in Base64 ("" for none).
    void setNumberOfTabs(int count);
    QFont designerFont() const { return m_Font.toQFont(); }
    void setDesignerFont(const QFont &font) { setFont(FontDescription::fromQFont(font)); }
    QStringList TabCaptions() const;
    void setTabCaptions(const QStringList &captions);
    QStringList TabWidths() const;
    void setTabWidths(const QStringList &widths);
    QStringList TabEnabledStates() const;
    void setTabEnabledStates(const QStringList &states);
    QStringList TabAutoSizes() const;
    void setTabAutoSizes(const QStringList &states);
    QStringList TabPictures() const;
    void setTabPictures(const QStringList &pictures);

    // Stored properties, under the keys and in the order a host saves them.
    void WriteProperties(PropertyBag &bag) const;
    void ReadProperties(const PropertyBag &bag);

    // The persistent image the strip shows, and the clock of held scroll buttons (tests).
    const QImage &image() const { return m_Image; }
    void setRepeatClock(std::unique_ptr<RepeatClock> clock);
    // The scroll panel and its buttons (placed and shown only while the tabs overflow).
    QWidget *scrollPanel() const { return picBlank; }
    ScrollButton *leftUpButton() const { return pLeftUp; }
    ScrollButton *rightDownButton() const { return pRightDown; }
    int firstVisibleTab() const { return m_FirstVisible; }
    int lastVisibleTab() const { return m_LastVisible; }
    Gdi::Rect tabRect(int Index) const;
    Gdi::Rect bodyRect() const { return m_BodyRect; }

    QSize sizeHint() const override;

Q_SIGNALS:
    // Every property change, under the property's own name.
    void propertyChanged(const QString &name);
    // Raised on every assignment of SelectedTab, which already holds the new value.
    void TabPressed(qint16 PreviousTab);
    void MouseIn(int Button, int Shift, float x, float y);
    void MouseOut(int Button, int Shift, float x, float y);
    void MouseDown(int Button, int Shift, float x, float y);
    void MouseUp(int Button, int Shift, float x, float y);
    void TabDblClick(int Index);
    void DblClick();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void InitProperties();
    void PaintTabs();
    void PaintScrollButtons();
    void paintScrollButton(ScrollButton *button, bool hover, bool leftUp);
    int MeasureTabWidth(int Index) const;
    void PaintTabBackground(int Index);
    void PaintTabContent(int Index);
    void UpdateAccessKeys();
    void changed(const QString &name);
    // Stores the colour resolved, notifies the host and repaints.
    void assignColour(Gdi::ColorRef &field, Gdi::ColorRef value, const QString &name);
    cTabs *item(int Index);
    const cTabs *item(int Index) const;
    int tabAt(QPoint p) const;
    bool reachesUnderPanel(int Index) const;
    void pointerLeft(int Button, int Shift, float x, float y);
    void pressLeftUp();
    void pressRightDown();
    void repeatLeftUp();
    void repeatRightDown();
    void stopRepeat();
    void scrollButtonHover(ScrollButton *button, QPoint position);

    int m_Alignment = AlignTop;
    int m_TabHeight = 22;
    int m_SelectedTab = 0;
    int m_NumberOfTabs = 0;
    Gdi::ColorRef m_BackColor = 0;
    Gdi::ColorRef m_BackColorScroll = 0;
    Gdi::ColorRef m_ForeColor = 0;
    Gdi::ColorRef m_ForeColorActive = 0;
    Gdi::ColorRef m_ForeColorHot = 0;
    Gdi::ColorRef m_ForeColorDisabled = 0;
    Gdi::ColorRef m_FrameColor = 0;
    Gdi::ColorRef m_ScrollArrowColor = 0;
    Gdi::ColorRef m_MaskColor = 0;
    Gdi::ColorRef m_TabHotStripColor = 0;

    std::vector<cTabs> m_Tabs{1};  // index 0 is the placeholder
    std::vector<Gdi::Rect> m_TabRects;
    Gdi::Rect m_BodyRect;
    int m_FirstVisible = 0;
    int m_LastVisible = 0;
    int m_MaxTabWidth = 0;
    int m_HotTab = 0;
    bool m_TabHot = false;
    bool m_InBody = false;
    bool m_LeftHeld = false;
    // Set by the layout while a tab still passes under the scroll panel.
    bool m_RightHeld = false;
    // The right/down button or PageDown is held: set by its press, ended only by its release or
    // the loss of focus. A repaint between the release and the next step changes m_RightHeld
    // but never this, so a single click scrolls a single tab.
    bool m_RightPressed = false;
    bool m_AllFit = false;
    bool m_LeftHover = false;
    bool m_RightHover = false;
    bool m_HasFocus = false;
    // Set while ReadProperties reads the stored properties: the properties it sets draw nothing.
    bool m_Reading = false;
    qint16 m_PreviousTab = 0;
    int m_DownX = 0;
    int m_DownY = 0;
    FontDescription m_Font;
    QString m_AccessKeys;
    QHash<int, int> m_AccessShortcuts;  // shortcut id -> character code

    QImage m_Image;
    PointerTracking m_Pointer;
    std::unique_ptr<RepeatClock> m_Clock;
    QWidget *picBlank = nullptr;
    ScrollButton *pLeftUp = nullptr;
    ScrollButton *pRightDown = nullptr;
};
