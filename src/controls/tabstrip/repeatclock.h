#pragma once

#include <QTimer>

#include <functional>

// The clock behind a held scroll button: calls back once after a delay. The strip uses a
// QTimer; tests install a clock they advance by hand.
class RepeatClock {
public:
    virtual ~RepeatClock() = default;
    // Arms the clock: `callback` runs once, `milliseconds` from now. Re-arming replaces the
    // pending call.
    virtual void start(int milliseconds, std::function<void()> callback) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

class TimerRepeatClock : public RepeatClock {
public:
    TimerRepeatClock();
    void start(int milliseconds, std::function<void()> callback) override;
    void stop() override;
    bool isActive() const override;

private:
    QTimer m_timer;
    std::function<void()> m_callback;
};
