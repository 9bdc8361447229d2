#pragma once

#include "app/partnames.h"

#include <QString>
#include <QStringList>

#include <array>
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

struct CatalogModel {
    QString Name;
    qint16 Price = 0; // yuan
    QString Note;
};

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
// The table keeps the text of every file loaded into it, and the names and notes read from a file
// are views into that text (QString::fromRawData), not copies: a full catalogue holds some 200,000
// of them. Such a string, and every copy of it, is valid as long as the table (or a copy of the
// table) lives; changing one gives it characters of its own. Text that must outlive the table is
// copied deeply first: QString(model.Name.constData(), model.Name.size()).
class PriceCatalogTable {
public:
    CatalogPart &operator[](qsizetype part) { return m_parts[part]; }
    const CatalogPart &operator[](qsizetype part) const { return m_parts[part]; }
    auto begin() const { return m_parts.cbegin(); }
    auto end() const { return m_parts.cend(); }

    // Keeps `text` unchanged for as long as the table and returns a view of the kept characters,
    // which names and notes may refer into.
    QStringView retain(QString text);

private:
    std::array<CatalogPart, PartCount> m_parts;
    std::vector<QString> m_texts; // never changed: strings of m_parts point into them
};

// The program's tables, empty (rows absent, counts 0) until start-up loads them.
CorpNameTable &CorpNames();
PriceCatalogTable &PriceCatalog();

// The position of the first name in row `part` equal to `name` (exact comparison), or
// OtherCorpIndex (50) when none is, also for an empty row. nullopt when the row is absent (the
// caller decides what that means) or `part` is not a category.
std::optional<qint16> FindCorpIndex(const CorpNameTable &corpNames, QStringView name, int part);
