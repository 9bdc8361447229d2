#include "platform/wholenumber.h"

std::optional<qint32> roundedWholeNumber(QStringView text, qint32 minimum, qint32 maximum)
{
    while (!text.isEmpty() && text.front().isSpace())
        text = text.sliced(1);
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    qsizetype i = 0;
    const qsizetype size = text.size();
    const bool negative = i < size && text[i] == u'-';
    if (i < size && (text[i] == u'-' || text[i] == u'+'))
        ++i;

    // Whole part; anything beyond the range is out of it, so stop counting just past it.
    const qint64 limit = qMax(qAbs(qint64(minimum)), qAbs(qint64(maximum))) + 2;
    qint64 whole = 0;
    qsizetype digits = 0;
    for (; i < size && text[i] >= u'0' && text[i] <= u'9'; ++i, ++digits)
        whole = qMin<qint64>(whole * 10 + (text[i].unicode() - u'0'), limit);

    // Fraction, compared with one half digit by digit, so the rounding is exact.
    int half = -1; // below, at or above one half: -1, 0, 1
    if (i < size && text[i] == u'.') {
        ++i;
        const qsizetype first = i;
        for (; i < size && text[i] >= u'0' && text[i] <= u'9'; ++i, ++digits) {
            if (i == first)
                half = text[i] > u'5' ? 1 : text[i] == u'5' ? 0 : -1;
            else if (half == 0 && text[i] != u'0')
                half = 1;
        }
    }
    if (digits == 0 || i != size)
        return std::nullopt;
    if (half > 0 || (half == 0 && whole % 2 == 1))
        ++whole;
    const qint64 value = negative ? -whole : whole;
    if (value < minimum || value > maximum)
        return std::nullopt;
    return qint32(value);
}
