/*
 * Runs a one-shot callback on a precise single-shot QTimer; start replaces the callback and
 * restarts the timer, and stop clears both.
 */
#include "controls/tabstrip/repeatclock.h"

TimerRepeatClock::TimerRepeatClock()
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        // The callback may re-arm the clock, which replaces m_callback: run a copy.
        const auto callback = m_callback;
        if (callback)
            callback();
    });
}

void TimerRepeatClock::start(int milliseconds, std::function<void()> callback)
{
    m_callback = std::move(callback);
    m_timer.start(milliseconds);
}

void TimerRepeatClock::stop()
{
    m_timer.stop();
    // The timeout handler checks for an empty callback, so nothing runs after a stop.
    m_callback = nullptr;
}

bool TimerRepeatClock::isActive() const { return m_timer.isActive(); }
