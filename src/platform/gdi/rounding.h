#pragma once

namespace Gdi {

// The one rounding of the drawing code: to the nearest integer, halves to the even neighbour
// (2.5 gives 2, 3.5 gives 4, -2.5 gives -2). Values beyond the int range give its ends; NaN gives 0.
int roundHalfEven(double value);

} // namespace Gdi
