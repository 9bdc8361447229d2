#pragma once

#include "platform/installedservice.h"

#include <memory>
#include <utility>

// Installs a new `Fake` in place of the program's service it stands in for (`Fake::Service`) for
// the lifetime of this object, restores the service it replaced afterwards, and hands the test the
// fake itself.
//
//     ScopedFake<ScriptedMessageBox> box;
//     ... what shows the box ...
//     QCOMPARE(box->shown.size(), 1);
template <typename Fake>
class ScopedFake {
public:
    ScopedFake() : ScopedFake(std::make_unique<Fake>()) {}
    ScopedFake(const ScopedFake &) = delete;
    ScopedFake &operator=(const ScopedFake &) = delete;

    Fake &operator*() const { return m_fake; }
    Fake *operator->() const { return &m_fake; }

private:
    explicit ScopedFake(std::unique_ptr<Fake> fake) : m_fake(*fake), m_service(std::move(fake)) {}

    Fake &m_fake; // owned by the installed service
    ScopedService<typename Fake::Service> m_service;
};
