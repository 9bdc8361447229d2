#pragma once

#include <optional>

// The keyboard's lock states where the platform tells them (X11); nullopt elsewhere.
namespace KeyboardLocks {

// Num Lock, as the X server's keyboard extension reports it.
std::optional<bool> numLock();

// Insert mode: X11 keeps no Insert state, so the program keeps its own, switched by every press
// of the Insert key it receives (off at start).
std::optional<bool> insertMode();

// Installs the application-wide watch of the Insert key (once; needs a QGuiApplication).
void watchInsertKey();

} // namespace KeyboardLocks
