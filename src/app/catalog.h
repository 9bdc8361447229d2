#pragma once

#include "app/partnames.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

// The catalogue tables: the manufacturers of each part category and the price catalogue. The
// program holds one instance of each (CorpNames(), PriceCatalog()), filled at start by the loaders
// in app/catalogfiles.h; tests build their own.

// Manufacturer cells per category: positions 0..49 of a CorpNames row have cells of their own;
// cell 50 takes position 50 and every manufacturer the row does not list.
inline constexpr int CatalogCorpCount = 51;
inline constexpr int OtherCorpIndex = 50;
// Models per manufacturer cell.
inline constexpr int CatalogModelCount = 101;

// The manufacturer names of one category in index order, or nullopt when corp.nte had no line for
// the category (an absent row, which differs from an empty one).
using CorpNameRow = std::optional<QStringList>;
using CorpNameTable = std::array<CorpNameRow, PartCount>;

// One model of a cell: its price, and its name and note as characters of a text the table keeps
// (see PriceCatalogTable), held as where they lie rather than as strings of their own: a full
// catalogue has some 100,000 models, and this record is 16 bytes. Models are made by the table
// (PriceCatalogTable::keptModel); a default one has an empty name and note.
class CatalogModel {
public:
    CatalogModel() = default;

    // Views of the kept characters, valid while the table (or a copy of it) lives.
    QString Name() const
    {
        if (m_nameLength == InLongForm)
            return QString::fromRawData(longForm().name.data(), longForm().name.size());
        return QString::fromRawData(static_cast<const QChar *>(m_text), m_nameLength);
    }
    qint16 Price() const { return m_price; } // yuan
    QString Note() const
    {
        if (m_nameLength == InLongForm)
            return QString::fromRawData(longForm().note.data(), longForm().note.size());
        return QString::fromRawData(static_cast<const QChar *>(m_text) + m_noteOffset, m_noteLength);
    }

    // The largest text a price list may have for its models to lie in.
    static constexpr qsizetype MaxTextLength = 0xFFFFFFFF;

private:
    friend class PriceCatalogTable;

    // A name or note longer than the short form holds, or a note far after its name (a line of
    // tens of thousands of characters), is kept by the table in this form.
    struct LongForm {
        QStringView name;
        QStringView note;
    };
    static constexpr quint16 InLongForm = 0xFFFF;
    const LongForm &longForm() const { return *static_cast<const LongForm *>(m_text); }

    // The name's first character, or the LongForm when m_nameLength is InLongForm.
    const void *m_text = nullptr;
    quint16 m_nameLength = 0;
    quint16 m_noteOffset = 0; // from the name's first character
    quint16 m_noteLength = 0;
    qint16 m_price = 0;
};
static_assert(sizeof(CatalogModel) == 16);

// The models of one manufacturer in one category, in load order. The table holds only the models
// the catalogue has: a cell takes at most CatalogModelCount of them, a rule the loaders keep.
struct CatalogCorp {
    std::vector<CatalogModel> Model;
    qint16 Count() const { return qint16(Model.size()); }
};

struct CatalogPart {
    std::array<CatalogCorp, CatalogCorpCount> Corp;
};

// The price catalogue, one CatalogPart per category: table[part].Corp[corp].Model[m] for m below
// Count().
//
// The table keeps the text of every file loaded into it, and the models' names and notes are
// characters of that text, not copies: a full catalogue holds some 200,000 of them. A name or
// note, and every copy of it, is valid as long as the table (or a copy of the table) lives;
// changing one gives it characters of its own. Text that must outlive the table is copied deeply
// first: QString(name.constData(), name.size()).
class PriceCatalogTable {
public:
    CatalogPart &operator[](qsizetype part) { return m_parts[part]; }
    const CatalogPart &operator[](qsizetype part) const { return m_parts[part]; }
    auto begin() const { return m_parts.cbegin(); }
    auto end() const { return m_parts.cend(); }

    // Keeps `text` unchanged for as long as the table and returns a view of the kept characters,
    // which names and notes may refer into.
    QStringView retain(QString text);

    // A model of this table: `name` and `note` lie in one text the table keeps, the note after the
    // name, as in a price-list line.
    CatalogModel keptModel(QStringView name, qint16 price, QStringView note);

    // A model given by its texts, for a table built by hand.
    struct Entry {
        QString name;
        qint16 price = 0;
        QString note;
    };
    // Appends a model to cell `corp` of category `part`, keeping its texts.
    void append(int part, int corp, const Entry &entry);
    // Makes `entries` the models of that cell.
    void setModels(int part, int corp, const QList<Entry> &entries);

private:
    std::array<CatalogPart, PartCount> m_parts;
    std::vector<QString> m_texts; // never changed: strings of m_parts point into them
    // Shared with the table's copies, whose models point at them as well.
    std::vector<std::shared_ptr<const CatalogModel::LongForm>> m_longForms;
};

// The program's tables, empty (rows absent, counts 0) until start-up loads them.
CorpNameTable &CorpNames();
PriceCatalogTable &PriceCatalog();

// The position of the first name in row `part` equal to `name` (exact comparison), or
// OtherCorpIndex (50) when none is, also for an empty row. nullopt when the row is absent (the
// caller decides what that means) or `part` is not a category.
std::optional<qint16> FindCorpIndex(const CorpNameTable &corpNames, QStringView name, int part);
