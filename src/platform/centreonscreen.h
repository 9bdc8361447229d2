#pragma once

class QWidget;

// Places a window with its middle on the middle of its screen's free area (the area without
// panels). The window's size must be set first.
void centreOnScreen(QWidget *window);
