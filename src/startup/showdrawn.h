#pragma once

class QWidget;

// Shows a top-level window and returns once it has been drawn on the screen, or after half a
// second when the display does not ask for it to be drawn. Meanwhile only what the display says
// about windows is handled: the user's input waits in the queue, so nothing the user does runs
// before the caller goes on.
void ShowDrawn(QWidget &window);
