#pragma once

#include <QtGlobal>

// The text files beside the program (corp.nte, the two price lists, note.nte, the example and
// recommended-hardware lists, the report head) are read whole into memory, up to this size and no
// further; a larger file is taken as one that cannot be read. The largest catalogue the format
// holds (20 categories of 51 manufacturers with 101 models each) is about 5 MB, so no real file
// comes near the bound, while a runaway file (or a link to one) cannot fill the memory.
inline constexpr qint64 DataFileSizeLimit = qint64(64) << 20;
