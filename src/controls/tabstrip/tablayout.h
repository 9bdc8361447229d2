#pragma once

#include "platform/gdi/rect.h"

#include <vector>

// Where the tab strip puts its tabs, its body and its scroll panel: a pure function of the
// control's size, its alignment, the tab height, the tabs' widths and the scroll position.
namespace TabLayout {

enum Alignment { AlignTop = 0, AlignLeft = 1, AlignRight = 2, AlignBottom = 3 };

// A child placed in its parent: left, top, width, height.
struct Placement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Placement &) const = default;
};

// The scroll panel in the control and its two buttons in the panel.
struct ScrollPanel {
    Placement panel;
    Placement leftUp;
    Placement rightDown;
    bool operator==(const ScrollPanel &) const = default;
};

struct Input {
    int alignment = AlignTop;
    int width = 0;            // client width W
    int height = 0;           // client height H
    int tabHeight = 22;       // TH
    std::vector<int> widths;  // w(1)..w(N): measured or fixed width of each tab
    int firstVisible = 1;     // scroll position before the layout
    int lastVisible = 0;      // last visible tab of the previous layout
};

struct Result {
    int firstVisible = 1;
    int lastVisible = 0;
    bool overflow = false;
    // Set only when the tabs overflow and at least one tab was scanned: whether the tabs from
    // the first visible one all fit beside the panel (allFit), or one still passes under it.
    bool scanned = false;
    bool allFit = false;
    bool rightHeld = false;
    int maxTabWidth = 0;                  // left and right alignments; the panel width
    int bodyMaxTabWidth = 0;              // the same, raised to 20, that the body leaves free
    Gdi::Rect body;
    std::vector<Gdi::Rect> tabRects;      // index i = tab i for firstVisible..lastVisible; others empty
    std::vector<int> tabLeft;             // the item fields the layout writes, same indexes
    std::vector<int> tabTop;
    std::vector<int> tabBottom;           // written for the top and bottom alignments only
    ScrollPanel scrollPanel;              // meaningful when overflow
};

// The panel's placement for an alignment (W, H, TH and the widest tab).
ScrollPanel placeScrollPanel(int alignment, int width, int height, int tabHeight, int maxTabWidth);

// The whole layout of one repaint.
Result layout(const Input &in);

// Width of an auto-sized tab: caption width + picture width + 10.
inline int autoTabWidth(int captionWidth, int pictureWidth) { return captionWidth + pictureWidth + 10; }

} // namespace TabLayout
