/*
 * Finds a manufacturer's catalogue cell by its name's position in the table start-up loaded. The
 * shortest overload uses that table, the table overload checks the category row, and the row
 * overload does the search.
 */
#include "app/catalogcorpcell.h"

CorpNameTable &CatalogCorpNames()
{
    static CorpNameTable table;
    return table;
}

std::optional<int> CatalogCorpCell(const QStringList &indexedRow, QStringView name)
{
    const qsizetype position = indexedRow.indexOf(name);
    // A name found past OtherCorpIndex has no cell of its own, so it gets no answer rather than a
    // position outside Corp[].
    if (position < 0 || position > OtherCorpIndex)
        return std::nullopt;
    return int(position);
}

std::optional<int> CatalogCorpCell(const CorpNameTable &indexedCorpNames, QStringView name, int part)
{
    if (part < 0 || part >= PartCount || !indexedCorpNames[part])
        return std::nullopt;
    return CatalogCorpCell(*indexedCorpNames[part], name);
}

std::optional<int> CatalogCorpCell(QStringView name, int part)
{
    return CatalogCorpCell(CatalogCorpNames(), name, part);
}
