#include "app/leadingnumber.h"

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

bool isIgnored(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

int digitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'z')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'Z')
        return c - u'A' + 10;
    return 99;
}

// Digits in the given base, as many as there are at the start.
double radixNumber(const std::u16string &s, int base)
{
    double value = 0;
    for (char16_t c : s) {
        const int digit = digitValue(c);
        if (digit >= base)
            break;
        value = value * base + digit;
    }
    return value;
}

} // namespace

double LeadingNumber(QStringView text)
{
    std::u16string s;
    s.reserve(text.size());
    for (QChar c : text) {
        if (!isIgnored(c))
            s.push_back(c.unicode());
    }

    if (s.size() >= 2 && s[0] == u'&') {
        if (s[1] == u'H' || s[1] == u'h')
            return radixNumber(s.substr(2), 16);
        if (s[1] == u'O' || s[1] == u'o')
            return radixNumber(s.substr(2), 8);
        return 0;
    }

    // Copy the decimal number at the start into plain ASCII, with D as exponent turned into E,
    // and read it independently of the locale.
    std::string number;
    size_t i = 0;
    auto digits = [&] {
        size_t count = 0;
        while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
            number.push_back(char(s[i++]));
            ++count;
        }
        return count;
    };
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        number.push_back(char(s[i++]));
    size_t mantissaDigits = digits();
    if (i < s.size() && s[i] == u'.') {
        number.push_back('.');
        ++i;
        mantissaDigits += digits();
    }
    if (mantissaDigits == 0)
        return 0;
    if (i < s.size() && (s[i] == u'E' || s[i] == u'e' || s[i] == u'D' || s[i] == u'd')) {
        const size_t mark = number.size();
        const size_t restart = i;
        number.push_back('e');
        ++i;
        if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
            number.push_back(char(s[i++]));
        if (digits() == 0) { // "12E" or "12E+" without exponent digits: the mantissa alone
            number.resize(mark);
            i = restart;
        }
    }
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(number.c_str(), nullptr, cLocale); // an infinity on overflow
}
