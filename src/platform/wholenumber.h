#pragma once

#include <QStringView>

#include <optional>

// A number typed as text and converted to a whole number the way the platform converts a text
// to an integer: a signed decimal number with an optional fraction ("60", "-5", "+30", "60.5"),
// blanks around it allowed, rounded to the nearest whole number with a half going to the even
// neighbour (60.5 gives 60, 61.5 gives 62). nullopt when the text is empty, is not such a number,
// or lies outside minimum..maximum after rounding. Other notations ("1e3", "1,200", "&H10",
// "1 200") are not numbers here.
std::optional<qint32> roundedWholeNumber(QStringView text, qint32 minimum, qint32 maximum);
