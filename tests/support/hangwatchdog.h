#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

// Fails a test that stops answering. A fault that loops on the main thread runs no timer of the
// test's own, so a thread of its own watches the scope: when the scope has not ended within the
// limit, it names what hung and ends the process with a failure.
class HangWatchdog {
public:
    HangWatchdog(std::chrono::seconds limit, const char *what)
        : m_thread([this, limit, what] {
              std::unique_lock lock(m_mutex);
              if (m_ended.wait_for(lock, limit, [this] { return m_scopeEnded; }))
                  return;
              std::fprintf(stderr, "FAIL!  : %s: no answer within %lld s\n", what, static_cast<long long>(limit.count()));
              std::fflush(stderr);
              std::_Exit(EXIT_FAILURE);
          })
    {
    }

    ~HangWatchdog()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_scopeEnded = true;
        }
        m_ended.notify_one();
        m_thread.join();
    }

    HangWatchdog(const HangWatchdog &) = delete;
    HangWatchdog &operator=(const HangWatchdog &) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_scopeEnded = false;
    std::thread m_thread; // last: starts once the members it waits on are there
};
