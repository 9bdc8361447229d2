#pragma once

#include <Qt>

class QMouseEvent;

// The four values the tab strip hands to its host with each mouse event: the button (1 left,
// 2 right, 4 middle; for a move, the buttons held), the shift state (1 Shift, 2 Ctrl, 4 Alt)
// and the position in the control's pixels.
struct MouseArgs {
    int Button = 0;
    int Shift = 0;
    float x = 0;
    float y = 0;
};

int mouseButtonCode(Qt::MouseButtons buttons);
int shiftCode(Qt::KeyboardModifiers modifiers);

// For a press, release or double click: the button that changed; for a move: those held.
MouseArgs mouseArgs(const QMouseEvent &event);
