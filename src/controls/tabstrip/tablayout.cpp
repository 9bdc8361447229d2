/*
 * Computes the strip's geometry in one pass. layout first settles the scroll position, then
 * measures the tabs' total length against the control to decide overflow. On overflow it places
 * the scroll panel and finds the last tab that ends before it. Last, it cuts the tab band out of
 * the body and writes a rectangle for each visible tab. Rectangles are left, top, right, bottom,
 * and tab indexes are one-based throughout.
 */
#include "controls/tabstrip/tablayout.h"

#include <algorithm>

namespace TabLayout {

namespace {

bool vertical(int alignment) { return alignment == AlignLeft || alignment == AlignRight; }

int widest(const std::vector<int> &widths)
{
    return widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
}

} // namespace

ScrollPanel placeScrollPanel(int alignment, int width, int height, int tabHeight, int maxTabWidth)
{
    ScrollPanel p;
    if (vertical(alignment)) {
        // With left alignment the panel sits at x 0; with right alignment it sits at W -
        // maxTabWidth.
        const int panelLeft = alignment == AlignLeft ? 0 : width - maxTabWidth;
        // On the right the panel is W wide and runs past the control's edge, so that only
        // maxTabWidth of it shows.
        const int panelWidth = alignment == AlignLeft ? maxTabWidth : width;
        // The panel is 46 high along the bottom edge and holds two 20-high buttons at y 4 and y
        // 26, with 2 pixels of margin at each side.
        p.panel = {panelLeft, height - 46, panelWidth, 46};
        p.leftUp = {2, 4, maxTabWidth - 4, 20};
        p.rightDown = {2, 46 - 20, maxTabWidth - 4, 20};
    } else {
        // Across the strip the buttons are squares of side TH - 4 placed side by side. With TH 22
        // each is 18, the panel is 40 wide at W - 40, and the buttons sit at x 2 and x 22, 2
        // pixels from the top.
        const int s = tabHeight - 4;
        const int top = alignment == AlignBottom ? height - tabHeight : 0;
        p.panel = {width - 2 * s - 4, top, 2 * s + 4, tabHeight};
        p.leftUp = {2, (tabHeight - s) / 2, s, s};
        p.rightDown = {p.panel.width - s, (tabHeight - s) / 2, s, s};
    }
    return p;
}

Result layout(const Input &in)
{
    Result r;
    const int count = int(in.widths.size());
    // w(i) reads the width of one-based tab i.
    const auto w = [&](int i) { return in.widths[size_t(i - 1)]; };

    // A zero position, as in a strip not yet laid out, counts as tab 1.
    r.firstVisible = in.firstVisible == 0 ? 1 : in.firstVisible;
    r.lastVisible = in.lastVisible == 0 ? 1 : in.lastVisible;
    // Scrolling never leaves the strip past its last tab (a deletion may have removed it).
    if (count > 0)
        r.firstVisible = std::clamp(r.firstVisible, 1, count);

    // needed is 2 pixels of lead-in plus each tab's length and gap: TH + 1 going down, or width +
    // 2 going across.
    int needed = 2;
    if (vertical(in.alignment)) {
        r.maxTabWidth = widest(in.widths);
        needed += count * (in.tabHeight + 1);
        r.overflow = in.height < needed;
    } else {
        for (int width : in.widths)
            needed += width + 2;
        r.overflow = in.width < needed;
    }

    if (!r.overflow) {
        r.lastVisible = count;
        // Everything fits: no tab may stay scrolled out of reach.
        r.firstVisible = 1;
    } else {
        r.scrollPanel = placeScrollPanel(in.alignment, in.width, in.height, in.tabHeight, r.maxTabWidth);
        // edge is where the panel starts along the run of tabs.
        const int edge = vertical(in.alignment) ? r.scrollPanel.panel.top : r.scrollPanel.panel.left;
        int s = 0;
        r.lastVisible = count;
        // Example: W 200, TH 22 and four 60-wide tabs need 250, so they overflow. The panel starts
        // at 160, and from tab 1 the running sum goes 62, 124, 186, so tab 3 becomes the last
        // visible tab and passes under the panel.
        for (int i = r.firstVisible; i <= count; ++i) {
            r.scanned = true;
            s += vertical(in.alignment) ? in.tabHeight + 1 : w(i) + 2;
            if (s > edge) {
                r.lastVisible = i;
                r.rightHeld = true;
                r.allFit = false;
                break;
            }
            // This is reached only while tab i still ends before the edge; if the loop runs out,
            // the last tab fits and lastVisible stays count.
            r.rightHeld = false;
            r.allFit = true;
        }
    }

    r.body = {0, 0, in.width, in.height};
    // The body leaves at least 20 pixels for side tabs, even when no tab is wider.
    r.bodyMaxTabWidth = std::max(widest(in.widths), 20);
    switch (in.alignment) {
    case AlignTop: r.body.top += in.tabHeight; break;
    case AlignBottom: r.body.bottom -= in.tabHeight; break;
    case AlignLeft: r.body.left += r.bodyMaxTabWidth; break;
    case AlignRight: r.body.right -= r.bodyMaxTabWidth; break;
    // Any other alignment leaves the body as the whole client area.
    default: break;
    }

    // There is one slot more than lastVisible so that tab i is stored at index i; slot 0 and the
    // scrolled-out tabs stay empty.
    const size_t slots = size_t(std::max(r.lastVisible, 0) + 1);
    r.tabRects.assign(slots, Gdi::Rect{});
    r.tabLeft.assign(slots, 0);
    r.tabTop.assign(slots, 0);
    r.tabBottom.assign(slots, 0);
    // Tabs start 2 pixels in from the leading edge.
    int pos = 2;
    for (int i = r.firstVisible; i <= r.lastVisible && i <= count; ++i) {
        Gdi::Rect rect;
        switch (in.alignment) {
        case AlignTop:
            rect = {pos, 2, pos + w(i), in.tabHeight};
            r.tabBottom[size_t(i)] = in.tabHeight;
            pos += w(i) + 2;
            break;
        case AlignBottom: {
            // Bottom tabs start at H - TH - 2, which is 2 pixels above the body's bottom edge, so
            // they overlap the body by 2.
            const int y = r.body.bottom - 2;
            rect = {pos, y, pos + w(i), y + in.tabHeight};
            r.tabBottom[size_t(i)] = y + in.tabHeight;
            pos += w(i) + 2;
            break;
        }
        case AlignLeft:
            rect = {2, pos, r.bodyMaxTabWidth, pos + in.tabHeight};
            pos += in.tabHeight + 1;
            break;
        case AlignRight:
            // Right-aligned tabs run from the body's right edge to W - 2.
            rect = {r.body.right, pos, r.body.right + r.bodyMaxTabWidth - 2, pos + in.tabHeight};
            pos += in.tabHeight + 1;
            break;
        default:
            continue;  // an alignment outside 0..3 lays out no tabs
        }
        r.tabRects[size_t(i)] = rect;
        r.tabLeft[size_t(i)] = rect.left;
        r.tabTop[size_t(i)] = rect.top;
    }
    return r;
}

} // namespace TabLayout
