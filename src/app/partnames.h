#pragma once

#include <QString>
#include <array>

// The 20 part categories, by row index 0..19. A name is the category field of a price-list line
// and, followed by a full-width colon, the caption of a designer row.
inline constexpr int PartCount = 20;

const std::array<QString, PartCount> &PartNames();

// The index of the PartNames entry equal to `name` (exact, case-sensitive comparison), or 0 (CPU)
// for any other text.
qint16 GetPartIndex(QStringView name);
