/*
 * Implements the tab strip's setup, its property accessors and its tab list. Each setter stores
 * the value, announces it through propertyChanged under the property's name, and usually redraws
 * through DrawTab, which does nothing while m_Reading is set. Tabs live in m_Tabs at the index
 * equal to their number, with slot 0 a placeholder and m_NumberOfTabs counting the tabs in use.
 * Drawing goes into the persistent m_Image, which paintEvent only copies to the screen. Two scroll
 * buttons sit on a hidden panel and report press, release and pointer movement back to the strip.
 */
#include "controls/tabstrip/xpkestreltab.h"

#include "controls/tabstrip/accesskey.h"
#include "controls/tabstrip/kestreldrawing.h"
#include "controls/tabstrip/repeatclock.h"
#include "controls/tabstrip/scrollbutton.h"
#include "controls/tabstrip/tabstripaccessible.h"
#include "platform/gdi/colortranslation.h"
#include "platform/gdi/systemcolors.h"

#include <QAccessible>
#include <QApplication>
#include <QKeySequence>
#include <QPainter>

namespace {

// Colours pass between Qt and the Gdi colour values through a QRgb, in both directions.
Gdi::ColorRef fromQColor(const QColor &colour) { return Gdi::fromQRgb(colour.rgb()); }

QColor toQColor(Gdi::ColorRef colour) { return QColor::fromRgb(Gdi::toQRgb(colour)); }

} // namespace

xpKestrelTab::xpKestrelTab(QWidget *parent)
    : QWidget(parent), m_Clock(std::make_unique<TimerRepeatClock>())
{
    // Qt does not clear the background before paintEvent, which draws m_Image over the widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Mouse moves arrive even with no button held, so hover can be followed.
    setMouseTracking(true);
    // Focus comes by both Tab and click, so keys reach keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    TabStripAccessible::install();

    // The panel and both buttons must exist before InitProperties, which sets the buttons' back
    // colour.
    picBlank = new QWidget(this);
    picBlank->setAutoFillBackground(true);
    // The panel takes the presses between its buttons; they do not reach the tabs beneath it.
    picBlank->setAttribute(Qt::WA_NoMousePropagation);
    picBlank->hide();
    pLeftUp = new ScrollButton(picBlank);
    pRightDown = new ScrollButton(picBlank);
    for (ScrollButton *button : {pLeftUp, pRightDown}) {
        // Both buttons share this code; comparing the sender with pLeftUp picks the scroll
        // direction.
        connect(button, &ScrollButton::pressed, this, [this, button](const MouseArgs &) {
            if (button == pLeftUp)
                pressLeftUp();
            else
                pressRightDown();
        });
        // A release ends the hold: m_LeftHeld for the left/up button, m_RightPressed for the
        // right/down one.
        connect(button, &ScrollButton::released, this, [this, button] {
            (button == pLeftUp ? m_LeftHeld : m_RightPressed) = false;
        });
        connect(button, &ScrollButton::pointerMoved, this,
                [this, button](QPoint position) { scrollButtonHover(button, position); });
    }
    InitProperties();
}

xpKestrelTab::~xpKestrelTab() = default;

void xpKestrelTab::InitProperties()
{
    // The first tab is added before the counters are set: AddTab makes it tab 1 with the caption
    // "Tab1", leaving m_Tabs with the placeholder and that tab.
    AddTab(60, QString(), true, true, Picture());
    m_FirstVisible = 1;
    m_SelectedTab = 1;
    m_TabHeight = 22;
    const QWidget *host = parentWidget();
    // Without a parent, the colours derive from the application palette's Window colour.
    const QColor hostBack = host ? host->palette().color(host->backgroundRole())
                                 : QApplication::palette().color(QPalette::Window);
    m_BackColor = OffsetColor(fromQColor(hostBack), 0);
    m_BackColorScroll = m_BackColor;
    m_ForeColor = OffsetColor(Gdi::systemColorValue(Gdi::SystemColor::BtnText), 0);
    m_ForeColorActive = Gdi::rgb(56, 80, 152);
    m_ForeColorHot = Gdi::rgb(0, 0, 255);
    // The frame is derived from the background with an offset of -40 and the arrows from the frame
    // with a further -20; disabled text shares the frame colour.
    m_FrameColor = OffsetColor(m_BackColor, -40);
    m_ForeColorDisabled = m_FrameColor;
    m_ScrollArrowColor = OffsetColor(m_FrameColor, -20);
    m_MaskColor = Gdi::rgb(255, 0, 255);
    m_TabHotStripColor = Gdi::rgb(232, 144, 40);
    m_Font = FontDescription::fromQFont(host ? host->font() : QApplication::font());
    QWidget::setFont(m_Font.toQFont());
    // The palette mirrors the back and fore colours, so Qt's own drawing of the widget matches
    // them.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(m_BackColor));
    pal.setColor(QPalette::WindowText, toQColor(m_ForeColor));
    setPalette(pal);
    pLeftUp->setBackColor(m_BackColorScroll);
    pRightDown->setBackColor(m_BackColorScroll);
}

void xpKestrelTab::changed(const QString &name) { Q_EMIT propertyChanged(name); }

void xpKestrelTab::assignColour(Gdi::ColorRef &field, Gdi::ColorRef value, const QString &name)
{
    field = OffsetColor(value, 0);
    changed(name);
    DrawTab();
}

cTabs *xpKestrelTab::item(int Index)
{
    // Index 0, the placeholder, is reachable; a negative or past-the-end index gives nullptr,
    // which each caller below checks.
    return Index >= 0 && size_t(Index) < m_Tabs.size() ? &m_Tabs[size_t(Index)] : nullptr;
}

const cTabs *xpKestrelTab::item(int Index) const
{
    return Index >= 0 && size_t(Index) < m_Tabs.size() ? &m_Tabs[size_t(Index)] : nullptr;
}

void xpKestrelTab::setTabHeight(int NewTabHeight)
{
    // Heights below 22 become 22, and heights above MaxTabHeight become MaxTabHeight.
    m_TabHeight = std::clamp(NewTabHeight, 22, MaxTabHeight);
    changed(QStringLiteral("TabHeight"));
    DrawTab();
}

void xpKestrelTab::setBackColor(Gdi::ColorRef NewBackColor)
{
    m_BackColor = OffsetColor(NewBackColor, 0);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(m_BackColor));
    setPalette(pal);
    changed(QStringLiteral("BackColor"));
    DrawTab();
}

void xpKestrelTab::setForeColor(Gdi::ColorRef NewForeColor)
{
    m_ForeColor = OffsetColor(NewForeColor, 0);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, toQColor(m_ForeColor));
    setPalette(pal);
    changed(QStringLiteral("ForeColor"));
    DrawTab();
}

void xpKestrelTab::setForeColorActive(Gdi::ColorRef NewForeColorActive)
{
    assignColour(m_ForeColorActive, NewForeColorActive, QStringLiteral("ForeColorActive"));
}

void xpKestrelTab::setForeColorDisabled(Gdi::ColorRef NewDissColor)
{
    assignColour(m_ForeColorDisabled, NewDissColor, QStringLiteral("ForeColorDisabled"));
}

void xpKestrelTab::setFrameColor(Gdi::ColorRef NewFrameColor)
{
    assignColour(m_FrameColor, NewFrameColor, QStringLiteral("FrameColor"));
}

void xpKestrelTab::setScrollArrowColor(Gdi::ColorRef NewScrollColor)
{
    assignColour(m_ScrollArrowColor, NewScrollColor, QStringLiteral("ScrollArrowColor"));
}

int xpKestrelTab::TabWidth(int Index) const
{
    const cTabs *tab = item(Index);
    return tab ? tab->TabWidth : 0;
}

void xpKestrelTab::setTabWidth(int Index, int NewTabWidth)
{
    cTabs *tab = item(Index);
    if (!tab)
        return;
    // A width not less than the widget's own is cut to 20 less than it: on a 200-wide strip, 250
    // becomes 180, while 199 is kept.
    tab->TabWidth = NewTabWidth >= width() ? width() - 20 : NewTabWidth;
    changed(QStringLiteral("TabWidth"));
    DrawTab();
}

bool xpKestrelTab::AutoSize(int Index) const
{
    const cTabs *tab = item(Index);
    return tab && tab->TabAutoSize;
}

void xpKestrelTab::setAutoSize(int Index, bool NewAutoSize)
{
    cTabs *tab = item(Index);
    if (!tab)
        return;
    tab->TabAutoSize = NewAutoSize;
    changed(QStringLiteral("AutoSize"));
    DrawTab();
}

bool xpKestrelTab::TabEnabled(int Index) const
{
    const cTabs *tab = item(Index);
    return tab && tab->TabEn;
}

void xpKestrelTab::setTabEnabled(int Index, bool NewTabEnabled)
{
    cTabs *tab = item(Index);
    if (!tab)
        return;
    tab->TabEn = NewTabEnabled;
    changed(QStringLiteral("TabEnabled"));
    DrawTab();
}

QString xpKestrelTab::TabCaption(int Index) const
{
    const cTabs *tab = item(Index);
    return tab ? tab->TabCaption : QString();
}

void xpKestrelTab::setTabCaption(int Index, const QString &NewTabCaption)
{
    cTabs *tab = item(Index);
    if (!tab)
        return;
    tab->TabCaption = NewTabCaption;
    // The caption's access key may have changed, so the Alt shortcuts are rebuilt before the
    // repaint.
    UpdateAccessKeys();
    changed(QStringLiteral("TabCaption"));
    DrawTab();
}

Picture xpKestrelTab::TabPicture(int Index) const
{
    const cTabs *tab = item(Index);
    return tab ? tab->TabPicture : Picture();
}

void xpKestrelTab::setTabPicture(int Index, const Picture &NewTabPicture)
{
    cTabs *tab = item(Index);
    if (!tab)
        return;
    tab->TabPicture = NewTabPicture;
    changed(QStringLiteral("TabPicture"));
    DrawTab();
}

void xpKestrelTab::setFont(const FontDescription &newFont)
{
    m_Font = newFont;
    QWidget::setFont(m_Font.toQFont());
    changed(QStringLiteral("Font"));
    DrawTab();
}

void xpKestrelTab::setMaskColor(Gdi::ColorRef NewMaskColor)
{
    assignColour(m_MaskColor, NewMaskColor, QStringLiteral("MaskColor"));
}

void xpKestrelTab::setAlignment(int NewAlignment)
{
    m_Alignment = NewAlignment;
    changed(QStringLiteral("Alignment"));
    DrawTab();
}

void xpKestrelTab::setForeColorHot(Gdi::ColorRef NewForeColorHot)
{
    // Only the value and the notice: there is no repaint here, so the new colour shows at the next
    // DrawTab.
    m_ForeColorHot = OffsetColor(NewForeColorHot, 0);
    changed(QStringLiteral("ForeColorHot"));
}

void xpKestrelTab::setSelectedTab(int NewSelectedTab)
{
    m_SelectedTab = NewSelectedTab;
    // TabPressed carries the tab stored by the previous assignment while m_SelectedTab already
    // holds the new one: selecting 1 then 3 raises TabPressed(1) with SelectedTab 3.
    Q_EMIT TabPressed(m_PreviousTab);
    m_PreviousTab = qint16(NewSelectedTab);
    changed(QStringLiteral("SelectedTab"));
    DrawTab();
    // Assistive tools are told only for a tab in range; their child index counts from 0, so tab 3
    // is child 2.
    if (QAccessible::isActive() && NewSelectedTab >= 1 && NewSelectedTab <= m_NumberOfTabs) {
        QAccessibleEvent event(this, QAccessible::Selection);
        event.setChild(NewSelectedTab - 1);
        QAccessible::updateAccessibility(&event);
    }
}

void xpKestrelTab::setBackColorScroll(Gdi::ColorRef NewScrollColor)
{
    m_BackColorScroll = OffsetColor(NewScrollColor, 0);
    pLeftUp->setBackColor(m_BackColorScroll);
    pRightDown->setBackColor(m_BackColorScroll);
    DrawTab();
    changed(QStringLiteral("BackColorScroll"));
}

void xpKestrelTab::setTabHotStripColor(Gdi::ColorRef NewStripColor)
{
    assignColour(m_TabHotStripColor, NewStripColor, QStringLiteral("TabHotStripColor"));
}

void xpKestrelTab::DrawTab()
{
    // While ReadProperties sets stored properties, m_Reading suppresses the drawing each setter
    // would do.
    if (!m_Reading)
        PaintTabs();
}

int xpKestrelTab::AddTab(int iTabWidth, const QString &sTabText, bool bTabEn, bool bAutoSize,
                         const Picture &pTabPicture)
{
    // The vector is kept at least one longer than the count. A slot left by DeleteTab is reused,
    // with every field overwritten. With one tab, the next call makes m_NumberOfTabs 2 and m_Tabs
    // size 3, and an empty caption becomes "Tab2".
    ++m_NumberOfTabs;
    if (m_Tabs.size() < size_t(m_NumberOfTabs) + 1)
        m_Tabs.resize(size_t(m_NumberOfTabs) + 1);
    cTabs &tab = m_Tabs[size_t(m_NumberOfTabs)];
    tab.TabWidth = iTabWidth;
    tab.TabAutoSize = bAutoSize;
    tab.TabEn = bTabEn;
    tab.TabCaption = sTabText.isEmpty() ? QStringLiteral("Tab%1").arg(m_NumberOfTabs) : sTabText;
    tab.TabPicture = pTabPicture;
    changed(QStringLiteral("TabPicture"));
    changed(QStringLiteral("NumberOfTabs"));
    DrawTab();
    return m_NumberOfTabs;
}

void xpKestrelTab::DeleteTab()
{
    // At least one tab remains; the removed tab's slot stays in m_Tabs but falls outside the
    // counted range.
    if (m_NumberOfTabs > 1)
        --m_NumberOfTabs;
    changed(QStringLiteral("NumberOfTabs"));
    DrawTab();
}

void xpKestrelTab::GetPictureSize(const Picture &pPicture, int &picX, int &picY) const
{
    picX = 0;
    picY = 0;
    // A null image, or kind None, measures 0 by 0.
    if (!pPicture.image.isNull() && pPicture.kind != Picture::Kind::None) {
        picX = pPicture.width();
        picY = pPicture.height();
    }
}

int xpKestrelTab::GetTabAccessKey(int iKey) const
{
    // The first tab whose access key starts with the character code iKey wins; 0 means no tab
    // matched.
    for (int i = 1; i <= m_NumberOfTabs; ++i) {
        const QString key = GetAccessKey(TabCaption(i));
        if (!key.isEmpty() && key.at(0).unicode() == iKey)
            return i;
    }
    return 0;
}

void xpKestrelTab::UpdateAccessKeys()
{
    // m_AccessKeys gathers the keys of tabs 1 to m_NumberOfTabs in order; GetAccessKey may add
    // nothing for a caption.
    m_AccessKeys.clear();
    for (int i = 1; i <= m_NumberOfTabs; ++i)
        m_AccessKeys += GetAccessKey(TabCaption(i));
    // The characters, pressed with Alt, reach the strip as access-key notifications.
    for (auto it = m_AccessShortcuts.cbegin(); it != m_AccessShortcuts.cend(); ++it)
        releaseShortcut(it.key());
    m_AccessShortcuts.clear();
    QList<int> codes;
    for (QChar c : std::as_const(m_AccessKeys)) {
        // A character shared by two captions is grabbed only once; m_AccessShortcuts maps each
        // grab's id back to its character code.
        if (codes.contains(c.unicode()))
            continue;
        codes << c.unicode();
        // The sequence is Alt with the upper-case form of the character.
        const int id = grabShortcut(QKeySequence(int(Qt::ALT) | int(c.toUpper().unicode())));
        m_AccessShortcuts.insert(id, c.unicode());
    }
}

Gdi::Rect xpKestrelTab::tabRect(int Index) const
{
    // Rectangles come from the last layout; an index it did not produce gives an empty Gdi::Rect.
    return Index >= 0 && size_t(Index) < m_TabRects.size() ? m_TabRects[size_t(Index)] : Gdi::Rect();
}

QSize xpKestrelTab::sizeHint() const { return {300, 200}; }

void xpKestrelTab::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Copies only the image PaintTabs last built; the event's region is not consulted.
    painter.drawImage(0, 0, m_Image);
}

// The layout depends on the size, so every resize redraws.
void xpKestrelTab::resizeEvent(QResizeEvent *) { DrawTab(); }

// Replaces the TimerRepeatClock made by the constructor, destroying the previous clock.
void xpKestrelTab::setRepeatClock(std::unique_ptr<RepeatClock> clock) { m_Clock = std::move(clock); }
