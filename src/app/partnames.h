#pragma once

#include <QString>
#include <array>

// The 20 part categories, by row index 0..19. A name is the category field of a price-list line
// and, followed by a full-width colon, the caption of a designer row.
inline constexpr int PartCount = 20;
// The basic categories 0..13 (CPU to 鼠标): the designer's frame "基本配置", the wizard's rows and
// the category lists of the price viewer and the catalogue editors.
inline constexpr int BasicPartCount = 14;

const std::array<QString, PartCount> &PartNames();

// The index of the PartNames entry equal to `name` (exact, case-sensitive comparison), or 0 (CPU)
// for any other text.
qint16 GetPartIndex(QStringView name);
