#pragma once

#include "platform/installedservice.h"

// What the windowing system can do to a window's look beyond drawing it. Windows ask the installed
// service; tests install a fake.
class WindowEffectsService {
public:
    virtual ~WindowEffectsService() = default;
    // Whether a window can be shown partly transparent now: on X11 only while a compositing
    // manager runs; not on Wayland, where Qt has no way to ask for it.
    virtual bool translucentWindows() = 0;
};

template <>
std::unique_ptr<WindowEffectsService> InstalledService<WindowEffectsService>::makeDefault();
