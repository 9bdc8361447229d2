#include "app/catalogcorpcell.h"

CorpNameTable &CatalogCorpNames()
{
    static CorpNameTable table;
    return table;
}

std::optional<int> CatalogCorpCell(const CorpNameTable &indexedCorpNames, QStringView name, int part)
{
    if (part < 0 || part >= PartCount || !indexedCorpNames[part])
        return std::nullopt;
    const qsizetype position = indexedCorpNames[part]->indexOf(name);
    if (position < 0 || position > OtherCorpIndex)
        return std::nullopt;
    return int(position);
}

std::optional<int> CatalogCorpCell(QStringView name, int part)
{
    return CatalogCorpCell(CatalogCorpNames(), name, part);
}
