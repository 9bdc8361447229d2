#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

// The program's windows are single instances, loaded on first use and destroyed when unloaded.
// Forms::get<frmX>() loads the window (creating it hidden, as writing one of its controls does)
// and returns it; isLoaded<frmX>() tells whether it exists; unload<frmX>() closes it if it is
// loaded, running its own close handling, which may refuse. A window that closes itself (close
// box, its own commands) is unloaded the same way: once its close is accepted it no longer counts
// as loaded and the next get() creates it afresh.
namespace Forms {

namespace detail {

template <class W>
QPointer<W> &slot()
{
    static QPointer<W> window;
    return window;
}

// Watches the window's close: an accepted close calls `unloaded` and deletes the window later.
void track(QWidget *window, std::function<void()> unloaded);

} // namespace detail

template <class W>
bool isLoaded()
{
    return !detail::slot<W>().isNull();
}

template <class W>
W &get()
{
    QPointer<W> &window = detail::slot<W>();
    if (!window) {
        window = new W;
        detail::track(window, [] { detail::slot<W>().clear(); });
    }
    return *window;
}

template <class W>
bool unload()
{
    return !isLoaded<W>() || detail::slot<W>()->close();
}

} // namespace Forms
