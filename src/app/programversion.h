#pragma once

#include <QString>

// The program's version as major.minor.revision in plain decimal ("7.0.2143"), from the project's
// version in CMake.
QString ProgramVersion();
