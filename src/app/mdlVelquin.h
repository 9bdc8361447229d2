#pragma once

class QApplication;

// Start-up: prepares the program and shows its first window; returns the exit code.
int Main(QApplication &app);
