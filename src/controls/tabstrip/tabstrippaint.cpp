// The strip's layout and painting: the body, every visible tab in its state with its caption
// and picture, and the scroll panel with its two buttons while the tabs overflow.
#include "controls/tabstrip/xpkestreltab.h"

#include "controls/tabstrip/imagemanipulation.h"
#include "controls/tabstrip/kestreldrawing.h"
#include "controls/tabstrip/repeatclock.h"
#include "controls/tabstrip/scrollbutton.h"
#include "controls/tabstrip/tablayout.h"
#include "platform/gdi/devicecontext.h"
#include "platform/gdi/rounding.h"
#include "platform/gdi/textformat.h"

namespace {

// Halves with ties going to the even neighbour: half(5) is 2, half(7) is 4, half(1) is 0.
int half(int value) { return Gdi::roundHalfEven(value / 2.0); }

// The content's x offset and lift by alignment, for the selected tab and the others.
struct ContentOffset {
    // The x offsets are added to the caption's position after the picture width; lifts are
    // subtracted from the vertically centred position, so a positive lift moves content up.
    int xSelected, xOther, liftSelected, liftOther;
};

ContentOffset contentOffset(int alignment)
{
    // Only the selected tab is lifted: up by 1 by default, down by 2 for bottom alignment; the
    // other tabs and the left and right alignments stay centred.
    switch (alignment) {
    case xpKestrelTab::AlignLeft: return {2, 4, 0, 0};
    case xpKestrelTab::AlignRight: return {4, 2, 0, 0};
    case xpKestrelTab::AlignBottom: return {4, 4, -2, 0};
    default: return {4, 4, 1, 0};
    }
}

// The caption's box is its own measured size, so centring it places it at the box.
constexpr unsigned FormatCentred = Gdi::TextFormat::Center | Gdi::TextFormat::VCenter
                                   | Gdi::TextFormat::WordBreak;

} // namespace

void xpKestrelTab::PaintTabs()
{
    // Tab numbers start at 1, so a range left at zero is moved to tab 1 before the layout works
    // from it.
    if (m_FirstVisible == 0)
        m_FirstVisible = 1;
    if (m_LastVisible == 0)
        m_LastVisible = 1;
    // The scroll panel is hidden here and shown again only by PaintScrollButtons when the layout
    // reports overflow.
    picBlank->hide();

    // The surface is remade only when the widget's size changes; otherwise it is reused and
    // cleared below.
    if (m_Image.size() != size())
        m_Image = Gdi::makeSurface(width(), height(), m_BackColor);
    Gdi::DeviceContext dc(m_Image);

    TabLayout::Input in;
    in.alignment = m_Alignment;
    in.width = width();
    in.height = height();
    in.tabHeight = m_TabHeight;
    in.firstVisible = m_FirstVisible;
    in.lastVisible = m_LastVisible;
    // Entry 0 of the widths belongs to tab 1; an auto-sized tab uses its measured width instead of
    // its stored one.
    for (int i = 1; i <= m_NumberOfTabs; ++i)
        in.widths.push_back(AutoSize(i) ? MeasureTabWidth(i) : TabWidth(i));
    const TabLayout::Result r = TabLayout::layout(in);

    const bool vertical = m_Alignment == AlignLeft || m_Alignment == AlignRight;
    m_FirstVisible = r.firstVisible;
    m_LastVisible = r.lastVisible;
    // For left and right alignments m_MaxTabWidth must hold the layout's tab width before
    // PaintScrollButtons, which sizes the panel and arrows from it; it is replaced by the body's
    // value afterwards.
    if (vertical)
        m_MaxTabWidth = r.maxTabWidth;
    if (r.overflow) {
        PaintScrollButtons();
        // m_AllFit and m_RightHeld change only when the layout scanned; they gate pressRightDown
        // and repeatRightDown.
        if (r.scanned) {
            m_AllFit = r.allFit;
            m_RightHeld = r.rightHeld;
        }
    } else {
        // Without the panel there is nothing to hold: a release it hid cannot arrive.
        stopRepeat();
    }
    if (vertical)
        m_MaxTabWidth = r.bodyMaxTabWidth;
    m_BodyRect = r.body;
    m_TabRects = r.tabRects;
    // Positions are copied only for visible tabs; the others keep earlier values. For top and
    // bottom alignments TabHeight receives the tab's bottom edge.
    for (int i = m_FirstVisible; i <= m_LastVisible && i <= m_NumberOfTabs; ++i) {
        cTabs &tab = m_Tabs[size_t(i)];
        tab.TabLeft = r.tabLeft[size_t(i)];
        tab.TabTop = r.tabTop[size_t(i)];
        if (!vertical)
            tab.TabHeight = r.tabBottom[size_t(i)];
    }

    dc.clear(m_BackColor);
    quint32 frame = m_FrameColor;
    DrawRectangle(dc, m_BodyRect, frame, false);
    // Tabs are drawn only while m_Alignment lies from AlignTop to AlignBottom; any other value
    // leaves just the cleared surface and body frame.
    const bool laidOut = m_Alignment >= AlignTop && m_Alignment <= AlignBottom;
    // Unselected tabs get a gradient and outline; the selected one keeps the back colour. Content
    // comes in a second pass because the selected outline reaches two pixels past its rectangle.
    if (laidOut) {
        for (int i = m_FirstVisible; i <= m_LastVisible && i <= m_NumberOfTabs; ++i) {
            if (i != m_SelectedTab) {
                PaintTabBackground(i);
                DrawUnSelectedTab(i);
            } else {
                DrawSelectedTab(i);
            }
        }
        for (int i = m_FirstVisible; i <= m_LastVisible && i <= m_NumberOfTabs; ++i)
            PaintTabContent(i);
    }
    update();
}

int xpKestrelTab::MeasureTabWidth(int Index) const
{
    // The caption is measured on a 1-by-1 scratch surface with the widget's font; its measured
    // right edge and the picture width give the width through TabLayout::autoTabWidth.
    QImage scratch = Gdi::makeSurface(1, 1);
    Gdi::DeviceContext dc(scratch);
    dc.setFont(font());
    Gdi::Rect box;
    MeasureText(dc, TabCaption(Index), box);
    int pw = 0, ph = 0;
    GetPictureSize(TabPicture(Index), pw, ph);
    return TabLayout::autoTabWidth(box.right, pw);
}

void xpKestrelTab::PaintTabBackground(int Index)
{
    Gdi::DeviceContext dc(m_Image);
    Gdi::Rect band = tabRect(Index);
    // The gradient spans the band's height less 2, or less 3 at the bottom: a 22-pixel band at the
    // top gets 20. A length under 1 draws nothing.
    const int length = band.bottom - band.top - (m_Alignment == AlignBottom ? 3 : 2);
    // Every alignment but right starts the band one pixel in from the tab's left edge.
    if (m_Alignment != AlignRight)
        band.left += 1;
    if (length < 1)
        return;
    DrawGradient(dc, OffsetColor(m_BackColor, 20), OffsetColor(m_BackColor, -20), band, length, 0);
}

namespace {

struct Segment {
    int x1, y1, x2, y2;
};
struct Point {
    int x, y;
};

void drawSegments(Gdi::DeviceContext &dc, std::initializer_list<Segment> segments, Gdi::ColorRef c)
{
    for (const Segment &s : segments)
        dc.line(s.x1, s.y1, s.x2, s.y2, c);
}

void drawPoints(Gdi::DeviceContext &dc, std::initializer_list<Point> points, Gdi::ColorRef c)
{
    for (const Point &p : points)
        dc.setPixel(p.x, p.y, c);
}

// Three lines, the first in the strip colour and the next two 20 and 40 lighter.
void drawStrip(Gdi::DeviceContext &dc, const Segment (&lines)[3], Gdi::ColorRef stripColor)
{
    for (int k = 0; k < 3; ++k)
        dc.line(lines[k].x1, lines[k].y1, lines[k].x2, lines[k].y2, OffsetColor(stripColor, 20 * k));
}

} // namespace

void xpKestrelTab::DrawUnSelectedTab(int Index)
{
    // Indexes outside 1 to the last laid-out rectangle draw nothing.
    if (Index < 1 || size_t(Index) >= m_TabRects.size())
        return;
    Gdi::DeviceContext dc(m_Image);
    const auto [l, t, r, b] = m_TabRects[size_t(Index)];
    const Gdi::ColorRef frame = m_FrameColor;
    const bool hover = m_HotTab == Index && m_TabHot;
    // Each alignment draws the three sides away from the body, leaving the side facing it open,
    // and sets two corner pixels to cut the corners. A hot tab gets a three-line strip along its
    // outer edge.
    switch (m_Alignment) {
    case AlignTop:
        drawSegments(dc, {{l, t + 2, l, b}, {l + 2, t, r - 1, t}, {r, t + 2, r, b}}, frame);
        drawPoints(dc, {{l + 1, t + 1}, {r - 1, t + 1}}, frame);
        if (hover)
            drawStrip(dc, {{l + 2, t, r - 1, t}, {l + 2, t + 1, r - 1, t + 1}, {l + 1, t + 2, r, t + 2}},
                      m_TabHotStripColor);
        break;
    case AlignLeft:
        drawSegments(dc, {{l, t + 2, l, b - 2}, {l + 2, t, r, t}, {l + 2, b - 1, r, b - 1}}, frame);
        drawPoints(dc, {{l + 1, t + 1}, {l + 1, b - 2}}, frame);
        if (hover)
            drawStrip(dc, {{l, t + 2, l, b - 2}, {l + 1, t + 2, l + 1, b - 2}, {l + 2, t + 1, l + 2, b - 1}},
                      m_TabHotStripColor);
        break;
    case AlignRight:
        drawSegments(dc, {{r - 1, t + 2, r - 1, b - 2}, {l, t, r - 2, t}, {l, b - 1, r - 2, b - 1}}, frame);
        drawPoints(dc, {{r - 2, t + 1}, {r - 2, b - 2}}, frame);
        if (hover)
            drawStrip(dc, {{r - 1, t + 2, r - 1, b - 2}, {r - 2, t + 2, r - 2, b - 2}, {r - 3, t + 1, r - 3, b - 1}},
                      m_TabHotStripColor);
        break;
    case AlignBottom:
        drawSegments(dc, {{l, t + 2, l, b - 2}, {l + 2, b - 1, r - 1, b - 1}, {r, t + 2, r, b - 2}}, frame);
        drawPoints(dc, {{l + 1, b - 2}, {r - 1, b - 2}}, frame);
        if (hover)
            drawStrip(dc, {{l + 2, b - 1, r - 1, b - 1}, {l + 2, b - 2, r - 1, b - 2}, {l + 1, b - 3, r, b - 3}},
                      m_TabHotStripColor);
        break;
    default:
        break;
    }
    update();
}

void xpKestrelTab::DrawSelectedTab(int Index)
{
    if (Index < 1 || size_t(Index) >= m_TabRects.size())
        return;
    Gdi::DeviceContext dc(m_Image);
    const auto [l, t, r, b] = m_TabRects[size_t(Index)];
    const Gdi::ColorRef frame = m_FrameColor;
    const Gdi::ColorRef back = m_BackColor;
    // The selected outline sits two pixels outside the tab's rectangle, and a back-colour line
    // along the body-facing side erases the body frame there so tab and body join. The focus strip
    // is drawn only while the strip has focus.
    switch (m_Alignment) {
    case AlignTop:
        drawSegments(dc, {{l - 2, t, l - 2, b}, {l, t - 2, r + 1, t - 2}, {r + 2, t, r + 2, b}}, frame);
        drawPoints(dc, {{l - 1, t - 1}, {r + 1, t - 1}}, frame);
        drawSegments(dc, {{l - 1, b, r + 2, b}}, back);
        if (m_HasFocus)
            drawStrip(dc, {{l, t - 2, r + 1, t - 2}, {l, t - 1, r + 1, t - 1}, {l - 1, t, r + 2, t}},
                      m_TabHotStripColor);
        break;
    case AlignLeft:
        drawSegments(dc, {{l - 2, t, l - 2, b}, {l, t - 2, r, t - 2}, {l, b + 1, r, b + 1}}, frame);
        drawPoints(dc, {{l - 1, t - 1}, {l - 1, b}}, frame);
        drawSegments(dc, {{r, t - 1, r, b + 1}}, back);
        if (m_HasFocus)
            drawStrip(dc, {{l - 2, t, l - 2, b}, {l - 1, t, l - 1, b}, {l, t - 1, l, b + 1}},
                      m_TabHotStripColor);
        break;
    case AlignRight:
        drawSegments(dc, {{r + 1, t, r + 1, b}, {l, t - 2, r, t - 2}, {l, b + 1, r, b + 1}}, frame);
        drawPoints(dc, {{r, t - 1}, {r, b}}, frame);
        drawSegments(dc, {{l - 1, t - 1, l - 1, b + 1}}, back);
        if (m_HasFocus)
            drawStrip(dc, {{r + 1, t, r + 1, b}, {r, t, r, b}, {r - 1, t - 1, r - 1, b + 1}},
                      m_TabHotStripColor);
        break;
    case AlignBottom:
        drawSegments(dc, {{l - 2, t + 2, l - 2, b}, {l, b + 1, r + 1, b + 1}, {r + 2, t + 2, r + 2, b}}, frame);
        drawPoints(dc, {{l - 1, b}, {r + 1, b}}, frame);
        drawSegments(dc, {{l - 1, t + 1, r + 2, t + 1}}, back);
        if (m_HasFocus)
            drawStrip(dc, {{l, b + 1, r + 1, b + 1}, {l, b, r + 1, b}, {l - 1, b - 1, r + 2, b - 1}},
                      m_TabHotStripColor);
        break;
    default:
        break;
    }
    update();
}

void xpKestrelTab::PaintTabContent(int Index)
{
    Gdi::DeviceContext dc(m_Image);
    dc.setFont(font());
    const Gdi::Rect rect = tabRect(Index);
    const Picture picture = TabPicture(Index);
    int pw = 0, ph = 0;
    GetPictureSize(picture, pw, ph);
    const int hp = ph > 1 ? half(ph) : 0;
    const int tw = rect.width();
    const int th = rect.height();
    const QString caption = TabCaption(Index);
    Gdi::Rect box = rect;
    MeasureText(dc, caption, box);
    const int cw = box.width();
    const int ch = box.height();
    unsigned format = FormatCentred;
    // When picture, caption and 4 pixels of spacing exceed the tab width, the box shrinks by the
    // excess and uses ellipsis: tw 60, pw 16, cw 50 make 70, so box.right drops by 10.
    if (pw + cw + 4 > tw) {
        box.right -= pw + cw + 4 - tw;
        format = Gdi::TextFormat::WordEllipsis;
    }
    const ContentOffset offset = contentOffset(m_Alignment);
    const bool selected = Index == m_SelectedTab;
    const int x = selected ? offset.xSelected : offset.xOther;
    const int lift = selected ? offset.liftSelected : offset.liftOther;

    // Disabled takes precedence over hot, and hot over selected.
    Gdi::ColorRef colour = m_ForeColor;
    if (!TabEnabled(Index))
        colour = m_ForeColorDisabled;
    else if (Index == m_HotTab)
        colour = m_ForeColorHot;
    else if (selected)
        colour = m_ForeColorActive;
    dc.setTextColor(colour);
    // The caption moves right past the picture and down to centre it: th 22 and ch 13 give
    // half(22) − half(13) = 11 − 6 = 5, less the lift.
    box = box.translated(x + pw, half(th) - half(ch) - lift);
    dc.drawText(caption, box, format);

    if (pw > 0) {
        cImageManipulation painter;
        // The picture is placed 2 pixels left of the caption's x offset, centred vertically by its
        // half-height, with m_MaskColor passed as its mask colour.
        painter.PaintTransparentPicture(dc, picture, rect.left + x - 2, rect.top + half(th) - hp - lift,
                                        pw, ph, 0, 0, m_MaskColor);
    }
}

void xpKestrelTab::PaintScrollButtons()
{
    // The panel's background follows the strip's back colour; placement comes from TabLayout, with
    // negative sizes clamped to zero so no geometry gets a negative size.
    QPalette pal = picBlank->palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(Gdi::toQRgb(m_BackColor)));
    picBlank->setPalette(pal);
    const TabLayout::ScrollPanel place =
        TabLayout::placeScrollPanel(m_Alignment, width(), height(), m_TabHeight, m_MaxTabWidth);
    const auto geometry = [](const TabLayout::Placement &p) {
        return QRect(p.left, p.top, std::max(p.width, 0), std::max(p.height, 0));
    };
    picBlank->setGeometry(geometry(place.panel));
    pLeftUp->setGeometry(geometry(place.leftUp));
    pRightDown->setGeometry(geometry(place.rightDown));
    picBlank->show();
    paintScrollButton(pLeftUp, m_LeftHover, true);
    paintScrollButton(pRightDown, m_RightHover, false);
}

void xpKestrelTab::paintScrollButton(ScrollButton *button, bool hover, bool leftUp)
{
    QImage &image = button->image();
    // Each call rebuilds the button's image from scratch: a gradient 30 lighter to 30 darker, the
    // frame, an inner hover frame, then the arrow.
    image = Gdi::makeSurface(button->width(), button->height(), m_BackColorScroll);
    Gdi::DeviceContext dc(image);
    Gdi::Rect rc = dc.bounds();
    if (rc.height() >= 1)
        DrawGradient(dc, OffsetColor(m_BackColorScroll, 30), OffsetColor(m_BackColorScroll, -30), rc,
                     rc.height(), 0);
    rc = dc.bounds();
    dc.frameRect(rc, m_FrameColor);
    if (hover)
        dc.frameRect(rc.inflated(-1, -1), m_TabHotStripColor);

    const Gdi::ColorRef arrow = m_ScrollArrowColor;
    if (m_Alignment == AlignLeft || m_Alignment == AlignRight) {
        // For vertical alignments the arrow centres on m: a 30-pixel m_MaxTabWidth gives 13. Two
        // sets of three lines form a thick chevron pointing up for leftUp, down otherwise.
        const int m = Gdi::roundHalfEven(m_MaxTabWidth / 2.0 - 2);
        for (int i = 0; i < 3; ++i) {
            if (leftUp)
                dc.line(m - 4, i + 9, m, i + 5, arrow);
            else
                dc.line(m - 4, i + 7, m, i + 11, arrow);
        }
        for (int i = 0; i < 3; ++i) {
            if (leftUp)
                dc.line(m - 1, i + 6, m + 3, i + 10, arrow);
            else
                dc.line(m - 1, i + 10, m + 3, i + 6, arrow);
        }
        const int y = leftUp ? 10 : 8;
        dc.setPixel(m - 5, y, arrow);
        dc.setPixel(m + 3, y, arrow);
    } else {
        // For horizontal alignments m is both x and y centre: a TabHeight of 22 gives half(18) =
        // 9. Lines fan from (m − k, m) for a left-pointing chevron, or (m + k, m) for right.
        const int m = half(m_TabHeight - 4);
        for (int j = 1; j <= 3; ++j) {
            const int k = 4 - j;
            if (leftUp) {
                dc.line(m - k, m, m + j, m - 4, arrow);
                dc.line(m - k, m, m + j, m + 4, arrow);
            } else {
                dc.line(m + k, m, m - j, m - 4, arrow);
                dc.line(m + k, m, m - j, m + 4, arrow);
            }
        }
        const int x = leftUp ? m + 1 : m - 1;
        dc.setPixel(x, m - 4, arrow);
        dc.setPixel(x, m + 4, arrow);
    }
    button->show();
    button->update();
}
