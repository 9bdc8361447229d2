#pragma once

#include <QtGlobal>

// Files the program reads whole into memory and did not write itself (the text files beside the
// program, the settings file, the desktop's mimeapps.list) are read up to this size and no
// further; a larger file is taken as one that cannot be read, so that a runaway file (or a link to
// one) cannot fill the memory. No real file of theirs comes near it.
inline constexpr qint64 DataFileSizeLimit = qint64(64) << 20;
