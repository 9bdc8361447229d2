#include "platform/gdi/rounding.h"

#include <climits>
#include <cmath>

namespace Gdi {

// Rounds a double to an int, halves to the even neighbour, clamping results beyond the int range.
int roundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    double whole = std::floor(value);
    const double fraction = value - whole;
    // fmod is non-zero for an odd floor: -2.5 floors to -3, odd, so it rounds up to -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    if (whole >= double(INT_MAX))
        return INT_MAX;
    if (whole <= double(INT_MIN))
        return INT_MIN;
    return int(whole);
}

} // namespace Gdi
