#pragma once

// Puts Qt's message box and file dialog in place of the no-display ones the lower layers start
// with; the program calls it once at start, before any window.
void InstallDialogServices();
