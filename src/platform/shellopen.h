#pragma once

#include "platform/installedservice.h"

#include <QString>

// Opens a web or mail address in the user's browser or mail program, as the desktop's "open"
// does. The address is handed to the desktop's opener as one argument of its own; it never passes
// through a shell, so no character in it can change what is run.
class ShellOpenService {
public:
    virtual ~ShellOpenService() = default;
    // False when the address is not openable (below) or nothing could open it.
    virtual bool openAddress(const QString &address) = 0;
};

// The only addresses handed to the desktop: well-formed absolute http and https addresses with a
// host, and mailto addresses with a recipient. Never a local path, a file or another program's
// scheme.
bool isOpenableAddress(const QString &address);

template <>
std::unique_ptr<ShellOpenService> InstalledService<ShellOpenService>::makeDefault();

// Opens `address` through the installed service; false, and nothing opened, when it is not
// openable.
bool ShellOpen(const QString &address);
