#include "platform/keyboardlocks.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QtGui/qguiapplication_platform.h>

namespace KeyboardLocks {
namespace {

bool &insertState()
{
    static bool on = false;
    return on;
}

class InsertKeyWatch : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A key event reaches the filter once per receiver on its way up; count it at the window.
        if (event->type() == QEvent::KeyPress && watched->isWindowType()) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Insert && !key->isAutoRepeat())
                insertState() = !insertState();
        }
        return false;
    }
};

// The X display when the program runs on X11.
void *x11Display()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

std::optional<bool> x11NumLock(void *display);

} // namespace

std::optional<bool> numLock()
{
    void *display = x11Display();
    return display ? x11NumLock(display) : std::nullopt;
}

std::optional<bool> insertMode()
{
    if (!x11Display())
        return std::nullopt;
    return insertState();
}

void watchInsertKey()
{
    static bool installed = false;
    if (installed || !qGuiApp)
        return;
    installed = true;
    qGuiApp->installEventFilter(new InsertKeyWatch);
}

} // namespace KeyboardLocks

// Xlib's macros (KeyPress, Bool, ...) clash with Qt's names: it comes last.
#include <X11/XKBlib.h>

namespace KeyboardLocks {
namespace {

std::optional<bool> x11NumLock(void *handle)
{
    auto *display = static_cast<Display *>(handle);
    const Atom name = XInternAtom(display, "Num Lock", False);
    Bool on = False;
    if (!XkbGetNamedIndicator(display, name, nullptr, &on, nullptr, nullptr))
        return std::nullopt;
    return on != False;
}

} // namespace
} // namespace KeyboardLocks
