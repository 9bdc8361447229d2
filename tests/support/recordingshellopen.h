#pragma once

#include "platform/shellopen.h"

#include <QStringList>

// A shell for tests: keeps the addresses it was asked to open.
class RecordingShellOpen : public ShellOpenService {
public:
    using Service = ShellOpenService; // what ScopedFake installs it as

    QStringList addresses;
    bool openAddress(const QString &address) override
    {
        addresses << address;
        return true;
    }
};
