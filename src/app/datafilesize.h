#pragma once

#include "platform/datafilesize.h"

// The text files beside the program (corp.nte, the two price lists, note.nte, the example and
// recommended-hardware lists, the report head) are read whole up to DataFileSizeLimit. The largest
// catalogue the format holds (20 categories of 51 manufacturers with 101 models each) is about
// 5 MB, so no real file comes near the bound.
