#pragma once

#include <QString>

// A number as the designer's total and the reports show it: decimal with "." as decimal point, no
// digit grouping, at most 15 significant digits, preceded by one blank when zero or positive and
// by "-" when negative; a value between -1 and 1 has no 0 before its decimal point. 3500 gives
// " 3500", 0.5 gives " .5", -0.25 gives "-.25". Magnitudes of 1E+15 and above, and below 1E-4,
// are written with an exponent (" 1E+15", " 1E-05").
QString SignedNumberText(double value);
