#pragma once

#include <QString>

// A file name the save dialogs hand back with the ending its file type needs: `path` itself when
// its name already ends in "." + `ending` (in any case), otherwise `path` + "." + `ending`. A name
// holding other dots ("zhang 2026.12.14", "a.txt") still gets the ending. An empty `ending` or
// an empty `path` changes nothing.
QString NameWithEnding(const QString &path, const QString &ending);
