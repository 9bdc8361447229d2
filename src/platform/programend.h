#pragma once

#include "platform/installedservice.h"

// Ends the program at once: every window closes without its own close handling, and the event
// loop returns once the running handler has finished.
class ProgramEndService {
public:
    virtual ~ProgramEndService() = default;
    virtual void end() = 0;
};

template <>
std::unique_ptr<ProgramEndService> InstalledService<ProgramEndService>::makeDefault();

// Ends the program through the installed service.
void EndProgram();
