/*
 * Implements the unload tracking of Forms. A watcher object, owned by the window, filters the
 * window's close events and lets the window handle each one first. Once a close is accepted, the
 * watcher clears the window's slot and schedules the window's deletion.
 */
#include "app/forms.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace Forms::detail {
namespace {

// Lets the window handle its close event first, then unloads it when the close was accepted.
class CloseWatcher : public QObject {
public:
    CloseWatcher(QWidget *window, std::function<void()> unloaded)
        : QObject(window), m_unloaded(std::move(unloaded))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // m_inside lets the event that the filter re-sends itself pass through, instead of being
        // caught again without end.
        if (event->type() != QEvent::Close || m_inside)
            return false;
        m_inside = true;
        QCoreApplication::sendEvent(watched, event);
        m_inside = false;
        if (event->isAccepted() && m_unloaded) {
            m_unloaded();
            m_unloaded = nullptr;
            watched->deleteLater();
        }
        return true;
    }

private:
    std::function<void()> m_unloaded;
    bool m_inside = false;
};

} // namespace

void track(QWidget *window, std::function<void()> unloaded)
{
    new CloseWatcher(window, std::move(unloaded));
}

} // namespace Forms::detail
