// The field and number readers: GetField agrees with a plain split, a price that reads is in
// range and reads again from its own text, and a number written by SignedNumberText reads back.
#include "app/getfield.h"
#include "app/leadingnumber.h"
#include "app/pricetext.h"
#include "app/signednumbertext.h"
#include "fuzzcheck.h"
#include "platform/textfile.h"

#include <cmath>
#include <cstring>

namespace {

// The number SignedNumberText writes reads back as itself, to its 15 digits. Rounded to 15 digits
// the largest doubles are written as 1.79769313486232E+308, which lies beyond the range of a
// double and reads as an infinity.
bool readsBack(double value)
{
    const double again = LeadingNumber(SignedNumberText(value));
    if (std::isinf(again))
        return std::fabs(value) > 1.79769313486231e308 && std::signbit(again) == std::signbit(value);
    return std::fabs(again - value) <= std::fabs(value) * 1e-14;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = TextFile::decode(fuzzBytes(data, size));
    const QStringList fields = text.isEmpty() ? QStringList() : text.split(QLatin1Char('|'));
    for (int n = -1; n <= fields.size() + 1; ++n) {
        const QString expected = n >= 1 && n <= fields.size() ? fields[n - 1] : QString();
        FUZZ_CHECK(GetField(QStringLiteral("|"), text, n) == expected);
        FUZZ_CHECK(GetFieldView(u"|", text, n) == expected);
    }

    const double number = LeadingNumber(text);
    if (std::isfinite(number))
        FUZZ_CHECK(readsBack(number));

    if (const std::optional<qint16> price = ParsePriceText(text))
        FUZZ_CHECK(ParsePriceText(QString::number(*price)) == price);

    if (size >= sizeof(double)) {
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        if (std::isfinite(raw))
            FUZZ_CHECK(readsBack(raw));
    }
    return 0;
}
