#pragma once

#include <QString>
#include <array>

// The 20 part categories, by row index 0..19. A name is the category field of a price-list line
// and, followed by a full-width colon, the caption of a designer row.
inline constexpr int PartCount = 20;

const std::array<QString, PartCount> &PartNames();
