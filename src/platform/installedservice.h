#pragma once

#include <memory>
#include <utility>

// One program-wide implementation of a platform service interface. The program uses the real
// implementation, made on first use by `makeDefault`, which each service defines in its own source;
// tests install a fake for as long as a ScopedService lives.
template <typename Interface>
class InstalledService {
public:
    static Interface &get()
    {
        if (!slot())
            slot() = makeDefault();
        return *slot();
    }

    // Puts `service` in place and returns the one it replaces (possibly null).
    static std::unique_ptr<Interface> install(std::unique_ptr<Interface> service)
    {
        std::swap(slot(), service);
        return service;
    }

private:
    static std::unique_ptr<Interface> &slot()
    {
        static std::unique_ptr<Interface> current;
        return current;
    }
    static std::unique_ptr<Interface> makeDefault();
};

// Installs a service for the lifetime of this object and restores the previous one afterwards.
template <typename Interface>
class ScopedService {
public:
    explicit ScopedService(std::unique_ptr<Interface> service)
        : m_service(service.get()), m_previous(InstalledService<Interface>::install(std::move(service)))
    {
    }
    ~ScopedService() { InstalledService<Interface>::install(std::move(m_previous)); }
    ScopedService(const ScopedService &) = delete;
    ScopedService &operator=(const ScopedService &) = delete;

    Interface &operator*() const { return *m_service; }
    Interface *operator->() const { return m_service; }

private:
    Interface *m_service;
    std::unique_ptr<Interface> m_previous;
};
