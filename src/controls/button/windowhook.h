#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QEvent;
class QWidget;

// Puts a handler in front of and behind a window's own event handling. Each hooked window has
// two tables of event types: the handler sees the types of the before table ahead of the
// window's own handling (and may stop it there) and those of the after table once the window
// has handled them. An entry of -1 in a table stands for every event type.
//
// This is the button control's subclassing facility as a whole. Today its one user is the button
// hooking itself for the pointer, style and palette notifications, in the after table only, so its
// handler reads the event alone; several windows, the before table and the `handled`/`answer` say
// are kept because they are the facility's, not because something uses them now.
class WindowHook : public QObject {
    Q_OBJECT
public:
    // `before` tells which table matched; setting `handled` in the before call keeps the event
    // from the window and from the after call, and `answer` then becomes the window's answer.
    using Handler = std::function<void(bool before, bool &handled, bool &answer,
                                       QWidget *window, QEvent *event)>;

    enum TableFlag { After = 1, Before = 2 };
    static constexpr int EveryEvent = -1;

    explicit WindowHook(Handler handler, QObject *parent = nullptr);
    ~WindowHook() override;

    // Hooks a window (once; a second call returns the same record) and returns its record index.
    int hookWindow(QWidget *window);
    void addMessage(QWidget *window, int eventType, int flags);
    void removeMessage(QWidget *window, int eventType, int flags);
    void unhookWindow(QWidget *window);
    void unhookAll();

    bool isHooked(QWidget *window) const { return slotOf(window, false) >= 0; }
    // Entries of a window's table, free places (0) included; empty when the window is not hooked.
    QList<int> table(QWidget *window, TableFlag which) const;
    int count(QWidget *window, TableFlag which) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Table {
        int count = 0; // -1: every event type
        QList<int> entries;
        bool matches(int eventType) const;
        void add(int eventType);
        void remove(int eventType);
    };
    struct HookedWindow {
        QPointer<QWidget> window;
        Table after;
        Table before;
    };

    int slotOf(const QWidget *window, bool adding) const;

    Handler m_Handler;
    QList<HookedWindow> m_HookedWindows;
};
