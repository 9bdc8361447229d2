#pragma once

#include "platform/scopedoverride.h"

#include <QString>

// The program's own directory: where the catalogue, the local pages and the files the program
// writes beside itself (temp.htm, the edited price lists) live. Resolved once, at the first call:
//   1. the environment variable VELQUIN_DIR, when set and not empty;
//   2. the executable's folder, when it holds corp.nte and is writable (build tree, portable copy);
//   3. the user's data folder $XDG_DATA_HOME/Velquin, filled on first use with a copy of the
//      installed data folder (<prefix>/share/velquin) without overwriting what is there.
namespace ProgramDir {

struct Candidates {
    QString environment;   // value of VELQUIN_DIR, may be empty
    QString executableDir;
    QString userDataDir;   // $XDG_DATA_HOME/Velquin
    QString installedDataDir;
};

// The choice above, made from explicit inputs (copies the installed data when it picks the
// user's folder). Returns an absolute path without a trailing "/".
QString resolve(const Candidates &candidates);

// The directory, resolved from the running program on the first call.
QString path();

// path() + "/" + relative.
QString file(const QString &relative);

// Uses another directory while it lives (tests).
class ScopedDirectory : public ScopedOverride<QString> {
public:
    explicit ScopedDirectory(const QString &directory);
};

} // namespace ProgramDir
