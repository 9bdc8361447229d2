#pragma once

#include <utility>

// Puts a value in place of a program-wide setting for the lifetime of this object and puts the
// previous value back afterwards, so whoever changes the setting cannot leave the change behind.
template <typename Value>
class ScopedOverride {
public:
    ScopedOverride(Value &setting, Value value)
        : m_setting(setting), m_previous(std::exchange(setting, std::move(value)))
    {
    }
    ~ScopedOverride() { m_setting = std::move(m_previous); }
    ScopedOverride(const ScopedOverride &) = delete;
    ScopedOverride &operator=(const ScopedOverride &) = delete;

private:
    Value &m_setting;
    Value m_previous;
};
