/*
 * Parses a price field with a fast path for one to five plain digits, passing every other text to
 * roundedWholeNumber.
 */
#include "app/pricetext.h"

#include "platform/wholenumber.h"

namespace {

std::optional<qint16> fromWholeNumber(QStringView text)
{
    // The range is checked there, so the narrowing to qint16 cannot wrap.
    const std::optional<qint32> price = roundedWholeNumber(text, -32768, 32767);
    if (!price)
        return std::nullopt;
    return qint16(*price);
}

} // namespace

std::optional<qint16> ParsePriceText(QStringView text)
{
    // Nearly every price in a list is a few plain digits.
    if (!text.isEmpty() && text.size() <= 5) {
        int price = 0;
        for (const QChar c : text) {
            if (c < u'0' || c > u'9')
                return fromWholeNumber(text);
            price = price * 10 + (c.unicode() - u'0');
        }
        // Five digits reach 99999; a value above 32767 takes the general path, which rejects it.
        if (price <= 32767)
            return qint16(price);
    }
    return fromWholeNumber(text);
}
