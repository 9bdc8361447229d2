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

CatalogModel::CatalogModel(QStringView name, qint16 price, QStringView note)
    : m_name(name.data()), m_nameLength(quint32(name.size())), m_noteOffset(quint32(note.data() - name.data())),
      m_noteLength(quint32(note.size())), m_price(price)
{
    Q_ASSERT(note.data() >= name.data() && note.data() - name.data() <= MaxTextLength);
    Q_ASSERT(name.size() <= MaxTextLength && note.size() <= MaxTextLength);
}

void PriceCatalogTable::append(int part, int corp, const Entry &entry)
{
    const QStringView kept = retain(entry.name + entry.note);
    const qsizetype nameLength = entry.name.size();
    m_parts[part].Corp[corp].Model.emplace_back(kept.first(nameLength), entry.price, kept.sliced(nameLength));
}

void PriceCatalogTable::setModels(int part, int corp, const QList<Entry> &entries)
{
    m_parts[part].Corp[corp].Model.clear();
    for (const Entry &entry : entries)
        append(part, corp, entry);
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
