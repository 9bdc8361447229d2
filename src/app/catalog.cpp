#include "app/catalog.h"

CorpNameTable &CorpNames()
{
    static CorpNameTable table;
    return table;
}

PriceCatalogTable &PriceCatalog()
{
    static PriceCatalogTable table;
    return table;
}

QStringView PriceCatalogTable::retain(QString text)
{
    // A decoded text has room to spare; shrinking it in place is cheap, and the table may keep it
    // for the whole run.
    text.squeeze();
    return m_texts.emplace_back(std::move(text));
}

std::optional<qint16> FindCorpIndex(const CorpNameTable &corpNames, QStringView name, int part)
{
    if (part < 0 || part >= PartCount || !corpNames[part])
        return std::nullopt;
    const QStringList &row = *corpNames[part];
    for (qsizetype i = 0; i < row.size(); ++i) {
        if (row[i] == name)
            return qint16(qMin<qsizetype>(i, 32767));
    }
    return qint16(OtherCorpIndex);
}
