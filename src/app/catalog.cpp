/*
 * Keeps one manufacturer table and one price catalogue for the whole run as function-local
 * statics, and stores each catalogue model compactly. retain() keeps a text in m_texts.
 * keptModel() records a model as a pointer into a kept text plus 16-bit lengths and an offset, or,
 * when these do not fit, as a shared LongForm. append() joins a model's name and note into one
 * kept text, so that both lie in it as keptModel() requires. FindCorpIndex() maps a manufacturer
 * name to its position in a category's row.
 */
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

CatalogModel PriceCatalogTable::keptModel(QStringView name, qint16 price, QStringView note)
{
    // The note must lie at or after the name in the same text, since its place is stored as an
    // unsigned offset from the name's first character.
    Q_ASSERT(note.data() >= name.data());
    const qsizetype noteOffset = note.data() - name.data();
    CatalogModel model;
    model.m_price = price;
    // The short form needs a name below 0xFFFF characters and a note offset and length that fit 16
    // bits; for example, a 10-character name whose 30-character note begins 12 characters later
    // stores offset 12 and length 30.
    if (name.size() < CatalogModel::InLongForm && noteOffset <= 0xFFFF && note.size() <= 0xFFFF) {
        model.m_text = name.data();
        model.m_nameLength = quint16(name.size());
        model.m_noteOffset = quint16(noteOffset);
        model.m_noteLength = quint16(note.size());
    } else {
        model.m_text = m_longForms.emplace_back(std::make_shared<const CatalogModel::LongForm>(CatalogModel::LongForm{name, note})).get();
        model.m_nameLength = CatalogModel::InLongForm;
    }
    return model;
}

void PriceCatalogTable::append(int part, int corp, const Entry &entry)
{
    // Name and note are joined so that the note starts right after the name: name "A8" with note
    // "x" gives offset 2 and length 1.
    const QStringView kept = retain(entry.name + entry.note);
    const qsizetype nameLength = entry.name.size();
    m_parts[part].Corp[corp].Model.push_back(keptModel(kept.first(nameLength), entry.price, kept.sliced(nameLength)));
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
    // Reached for a name the row does not hold, and for an empty row.
    return qint16(OtherCorpIndex);
}
