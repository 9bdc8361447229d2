#include "app/signednumbertext.h"

QString SignedNumberText(double value)
{
    if (value == 0)
        return QStringLiteral(" 0"); // also for -0
    // Qt formats independently of the user's locale.
    QString digits = QString::number(value < 0 ? -value : value, 'G', 15);
    if (digits.startsWith(QLatin1String("0.")))
        digits.remove(0, 1);
    return (value < 0 ? QLatin1Char('-') : QLatin1Char(' ')) + digits;
}
