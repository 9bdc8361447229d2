#pragma once

#include "platform/installedservice.h"

#include <QString>
#include <QStringList>

// Opens a web address in the user's default browser, as the desktop's "open" does. The address is
// handed to the desktop's opener as one argument of its own; it never passes through a shell, so
// no character in it can change what is run.
class ShellOpenService {
public:
    virtual ~ShellOpenService() = default;
    // False when the address is not a valid http or https address or nothing could open it.
    virtual bool openAddress(const QString &address) = 0;
};

template <>
std::unique_ptr<ShellOpenService> InstalledService<ShellOpenService>::makeDefault();

// Opens `address` through the installed service.
bool ShellOpen(const QString &address);

// A shell for tests: keeps the addresses it was asked to open.
class RecordingShellOpen : public ShellOpenService {
public:
    QStringList addresses;
    bool openAddress(const QString &address) override
    {
        addresses << address;
        return true;
    }
};
