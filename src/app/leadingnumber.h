#pragma once

#include <QStringView>

// The number a text begins with, as the designer's total and the reports read a price or a
// quantity. Blanks, tabs and line feeds anywhere in the text are ignored ("1 200" is 1200). Then
// come an optional sign, digits with at most one "." as decimal point, and an optional exponent
// introduced by E or D (either case, with an optional sign), read up to the first character that
// does not fit ("1,200" is 1, "12元" is 12, "1D3" is 1000). "&H" and "&O" (either case) introduce
// hexadecimal and octal digits ("&H10" is 16). A text that does not begin with a number gives 0.
// A value too large for a double gives an infinity.
double LeadingNumber(QStringView text);
