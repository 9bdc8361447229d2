#pragma once

class QWidget;

// Keeps the window above all other windows without moving or sizing it, and activates it.
void SetTopMost(QWidget *window);
