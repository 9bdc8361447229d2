/*
 * Keeps a list of window records, each a guarded pointer with two event-type tables, and filters
 * the events of every hooked window. eventFilter calls the handler ahead of the window for
 * before-table types, then for after-table types runs the window's own event() itself and calls
 * the handler again. Unhooking clears a record instead of removing it, and hooking reuses cleared
 * records, so indices stay put. A window must be hooked before addMessage or removeMessage has any
 * effect.
 */
#include "controls/button/windowhook.h"

#include <QEvent>
#include <QWidget>

WindowHook::WindowHook(Handler handler, QObject *parent)
    : QObject(parent), m_Handler(std::move(handler))
{
}

WindowHook::~WindowHook()
{
    unhookAll();
}

bool WindowHook::Table::matches(int eventType) const
{
    // Removing EveryEvent sets count to 0, and with count 0 no entry matches, whatever the list
    // still holds.
    return count == EveryEvent || (count > 0 && entries.contains(eventType));
}

void WindowHook::Table::add(int eventType)
{
    if (eventType == EveryEvent) {
        count = EveryEvent;
        return;
    }
    if (count == EveryEvent)
        return;
    // The first free place (0) is refilled before anything is appended, so with entries {15, 0,
    // 12} adding 7 gives {15, 7, 12}.
    for (int &entry : entries) {
        if (entry == eventType)
            return;
        if (entry == 0) {
            entry = eventType; // reuse a freed place
            return;
        }
    }
    entries.append(eventType);
    count = int(entries.size());
}

void WindowHook::Table::remove(int eventType)
{
    if (eventType == EveryEvent) {
        count = 0;
        return;
    }
    // Only the first occurrence is zeroed and the list keeps its length, so a later add can reuse
    // the place; count is left unchanged.
    const qsizetype at = entries.indexOf(eventType);
    if (at >= 0)
        entries[at] = 0;
}

// Searches from the last record down. With adding it finds a cleared record, including one whose
// window was deleted, since the guarded pointer then reads null; otherwise it finds the record
// holding this window, and never one for a null window.
int WindowHook::slotOf(const QWidget *window, bool adding) const
{
    for (int i = int(m_HookedWindows.size()) - 1; i >= 0; --i) {
        const QWidget *held = m_HookedWindows[i].window.data();
        if (adding ? held == nullptr : (held == window && window != nullptr))
            return i;
    }
    return -1;
}

int WindowHook::hookWindow(QWidget *window)
{
    if (!window)
        return -1;
    if (const int existing = slotOf(window, false); existing >= 0)
        return existing;
    int slot = slotOf(nullptr, true);
    if (slot < 0) {
        m_HookedWindows.append(HookedWindow{});
        slot = int(m_HookedWindows.size()) - 1;
    }
    m_HookedWindows[slot] = HookedWindow{window, {}, {}};
    window->installEventFilter(this);
    return slot;
}

void WindowHook::addMessage(QWidget *window, int eventType, int flags)
{
    const int slot = slotOf(window, false);
    if (slot < 0)
        return;
    if (flags & Before)
        m_HookedWindows[slot].before.add(eventType);
    if (flags & After)
        m_HookedWindows[slot].after.add(eventType);
}

void WindowHook::removeMessage(QWidget *window, int eventType, int flags)
{
    const int slot = slotOf(window, false);
    if (slot < 0)
        return;
    if (flags & Before)
        m_HookedWindows[slot].before.remove(eventType);
    if (flags & After)
        m_HookedWindows[slot].after.remove(eventType);
}

void WindowHook::unhookWindow(QWidget *window)
{
    const int slot = slotOf(window, false);
    if (slot < 0)
        return;
    window->removeEventFilter(this);
    m_HookedWindows[slot] = HookedWindow{};
}

void WindowHook::unhookAll()
{
    for (int i = int(m_HookedWindows.size()) - 1; i >= 0; --i) {
        if (QWidget *window = m_HookedWindows[i].window.data())
            unhookWindow(window);
    }
}

QList<int> WindowHook::table(QWidget *window, TableFlag which) const
{
    const int slot = slotOf(window, false);
    if (slot < 0)
        return {};
    const HookedWindow &hooked = m_HookedWindows[slot];
    return which == Before ? hooked.before.entries : hooked.after.entries;
}

int WindowHook::count(QWidget *window, TableFlag which) const
{
    const int slot = slotOf(window, false);
    if (slot < 0)
        return 0;
    const HookedWindow &hooked = m_HookedWindows[slot];
    return which == Before ? hooked.before.count : hooked.after.count;
}

bool WindowHook::eventFilter(QObject *watched, QEvent *event)
{
    auto *window = qobject_cast<QWidget *>(watched);
    const int slot = slotOf(window, false);
    if (slot < 0)
        return false;
    const int type = int(event->type());
    const bool before = m_HookedWindows[slot].before.matches(type);
    const bool after = m_HookedWindows[slot].after.matches(type);
    bool handled = false;
    bool result = false;
    if (before) {
        m_Handler(true, handled, result, window, event);
        if (handled)
            return true; // the window never sees it
    }
    if (!after)
        return false; // the usual delivery
    // The window's own handling runs here, so that the after call follows it.
    QPointer<QWidget> alive(window);
    // The cast reaches the public QObject::event; calling it here and returning true makes Qt skip
    // its own delivery, so the window handles the event once, before the after call.
    result = static_cast<QObject *>(window)->event(event);
    // The window may delete itself while handling the event; the guarded pointer then reads null
    // and the handler is never called with a dangling window.
    if (!alive)
        return true;
    const int afterSlot = slotOf(window, false);
    if (afterSlot >= 0 && m_HookedWindows[afterSlot].after.matches(type))
        m_Handler(false, handled, result, window, event);
    return true;
}
