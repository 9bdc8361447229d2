/*
 * Returns the build-defined VELQUIN_VERSION macro as Latin-1 text.
 */
#include "app/programversion.h"

QString ProgramVersion()
{
    return QString::fromLatin1(VELQUIN_VERSION);
}
