/*
 * Serves the price viewer's table from references to the catalogue and the name table it was
 * loaded with. showCategory resets the model and keeps only the category's name row and its model
 * places. data then reads names, prices and notes from the catalogue each time a view asks. Rows
 * index m_places, so each row accessor expects a row below rowCount from the last showCategory.
 */
#include "windows/pricetablemodel.h"

#include "app/catalogcorpcell.h"

PriceTableModel::PriceTableModel(const CorpNameTable &indexedCorpNames, const PriceCatalogTable &catalog,
                                 QObject *parent)
    : QAbstractTableModel(parent), m_indexedCorpNames(indexedCorpNames), m_catalog(catalog)
{
}

void PriceTableModel::showCategory(int part)
{
    beginResetModel();
    m_part = part;
    // A part outside the table, or one whose name entry is null, gets an empty name list, so every
    // manufacturer cell of that category is empty.
    const bool known = part >= 0 && part < PartCount && m_indexedCorpNames[part];
    m_names = known ? *m_indexedCorpNames[part] : QStringList();
    m_places = PriceListPlaces(m_catalog, part);
    endResetModel();
}

const CatalogModel &PriceTableModel::entry(int row) const
{
    const CatalogPlace &place = m_places[row];
    return m_catalog[m_part].Corp[place.corp].Model[place.model];
}

QString PriceTableModel::manufacturer(int row) const
{
    // The name whose pick in the designer lists this very model: a cell that no pick of its name
    // reaches (a second entry of the name) has no manufacturer to copy.
    const qint16 cell = m_places[row].corp;
    // value() gives an empty name for a cell past the end of the list; the name is shown only when
    // looking it up leads back to this same cell.
    const QString name = m_names.value(cell);
    return CatalogCorpCell(m_names, name) == cell ? name : QString();
}

QString PriceTableModel::modelName(int row) const
{
    return entry(row).Name();
}

QString PriceTableModel::price(int row) const
{
    return QString::number(entry(row).Price());
}

QString PriceTableModel::note(int row) const
{
    return entry(row).Note();
}

int PriceTableModel::rowCount(const QModelIndex &parent) const
{
    // A table has no children: a valid parent always has zero rows and columns.
    return parent.isValid() ? 0 : int(m_places.size());
}

int PriceTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PriceTableModel::data(const QModelIndex &index, int role) const
{
    // The row bound turns an index that outlived a reset into an empty answer.
    if (!index.isValid() || index.row() >= m_places.size())
        return {};
    const int row = index.row();
    // The tooltip is checked before the display role, so every column of a row shows the note as
    // its tip.
    if (role == Qt::ToolTipRole)
        return note(row);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case CorpColumn: return manufacturer(row);
    case ModelColumn: return modelName(row);
    case PriceColumn: return price(row);
    case NoteColumn: return note(row);
    default: return {};
    }
}

QVariant PriceTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char *const captions[] = {"品牌", "型号", "价格", "备注"};
    // The bound keeps section inside captions, which has one entry per column.
    return section >= 0 && section < ColumnCount ? QString::fromUtf8(captions[section]) : QVariant();
}
