/*
 * Supplies the default ProgramEndService, which exits the Qt event loop with code 0; EndProgram()
 * goes through whichever service is installed.
 */
#include "platform/programend.h"

#include <QCoreApplication>

namespace {

class ApplicationEnd : public ProgramEndService {
public:
    void end() override { QCoreApplication::exit(0); }
};

} // namespace

template <>
std::unique_ptr<ProgramEndService> InstalledService<ProgramEndService>::makeDefault()
{
    return std::make_unique<ApplicationEnd>();
}

void EndProgram()
{
    InstalledService<ProgramEndService>::get().end();
}
