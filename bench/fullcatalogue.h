#pragma once

#include <QString>

// A catalogue at full capacity, as the two benchmarks load it: corp.nte with 51 manufacturers in
// every one of the 20 categories and price.nte with 101 models for each of them (104,040 lines,
// Chinese names and notes), both GBK with CR LF as the editors write them.
namespace FullCatalogue {

// Writes corp.nte and price.nte into `folder`; returns the number of price lines, or -1 when a
// file cannot be written.
int write(const QString &folder);

} // namespace FullCatalogue
