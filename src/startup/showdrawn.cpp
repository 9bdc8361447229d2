#include "startup/showdrawn.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int LongestWaitMs = 500;

// Ends the loop once the window or a widget on it has been painted. The end is queued: the
// painting is put on the screen right after the paint events, before the loop sees it.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget &window, QEventLoop &loop) : m_window(window), m_loop(loop) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == &m_window)
            QMetaObject::invokeMethod(&m_loop, &QEventLoop::quit, Qt::QueuedConnection);
        return false;
    }

private:
    QWidget &m_window;
    QEventLoop &m_loop;
};

} // namespace

void ShowDrawn(QWidget &window)
{
    QEventLoop loop;
    FirstPaint watch(window, loop);
    qApp->installEventFilter(&watch);
    QTimer::singleShot(LongestWaitMs, &loop, &QEventLoop::quit);
    window.show();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    qApp->removeEventFilter(&watch);
}
