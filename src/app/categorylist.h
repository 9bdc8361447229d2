#pragma once

#include <QStringList>

// The entries of a category list (the settings centre's price-list and manufacturer pages, the
// price viewer): the part categories 0 to 13 of PartNames in order (CPU to 鼠标), so that an
// entry's position is its part index. Categories 14 to 19 have no entry.
inline constexpr int CategoryListCount = 14;
const QStringList &CategoryList();
