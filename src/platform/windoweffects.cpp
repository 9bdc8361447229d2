#include "platform/windoweffects.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

namespace {

bool x11CompositingManagerRuns(void *display);

class PlatformWindowEffects : public WindowEffectsService {
public:
    bool translucentWindows() override
    {
        if (!qGuiApp)
            return false;
        const QString platform = QGuiApplication::platformName();
        if (platform == QLatin1String("xcb")) {
            const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
            return x11 && x11->display() && x11CompositingManagerRuns(x11->display());
        }
        // Wayland and the offscreen and minimal platforms cannot change a window's opacity.
        return platform == QLatin1String("windows") || platform == QLatin1String("cocoa");
    }
};

} // namespace

template <>
std::unique_ptr<WindowEffectsService> InstalledService<WindowEffectsService>::makeDefault()
{
    return std::make_unique<PlatformWindowEffects>();
}

// Xlib's macros clash with Qt's names: it comes last.
#include <X11/Xlib.h>

namespace {

// A compositing manager owns the selection _NET_WM_CM_S<screen> of the screen it manages.
bool x11CompositingManagerRuns(void *handle)
{
    auto *display = static_cast<Display *>(handle);
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    const Atom selection = XInternAtom(display, name.constData(), False);
    return XGetSelectionOwner(display, selection) != None;
}

} // namespace
