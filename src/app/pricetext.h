#pragma once

#include <QStringView>

#include <optional>

// The price field of a price-list line: a signed decimal number of yuan with an optional fraction
// ("1200", "-5", "+30", "1200.5"), blanks around it allowed, rounded to the nearest whole number
// with a half going to the even neighbour (1200.5 gives 1200, 1201.5 gives 1202). nullopt when the
// field is empty, is not such a number, or lies outside -32768..32767 after rounding. Other
// notations ("1e3", "1,200", "&H10", "1 200") are not prices: the line holding one is bad.
std::optional<qint16> ParsePriceText(QStringView text);
