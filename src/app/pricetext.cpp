#include "app/pricetext.h"

#include "platform/wholenumber.h"

std::optional<qint16> ParsePriceText(QStringView text)
{
    const std::optional<qint32> price = roundedWholeNumber(text, -32768, 32767);
    if (!price)
        return std::nullopt;
    return qint16(*price);
}
