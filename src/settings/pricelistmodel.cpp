#include "settings/pricelistmodel.h"

#include "app/getfield.h"
#include "platform/textfile.h"
#include "settings/catalogfieldtext.h"

#include <QFile>

PriceListModel::PriceListModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void PriceListModel::load(const QString &path)
{
    beginResetModel();
    m_rows.clear();
    m_edited = false;
    m_complete = true;
    m_unreadableLines = 0;
    const std::optional<QString> text = TextFile::readText(path);
    if (!text) {
        m_complete = !QFile::exists(path);
    } else {
        TextFile::forEachLine(*text, [this](QStringView line) {
            if (line.isEmpty() || line == u"|||")
                return true;
            if (line.contains(QChar::ReplacementCharacter)) {
                m_complete = false; // bytes GBK cannot read: writing them back would lose them
                ++m_unreadableLines;
            }
            FieldReader fields(u"|", line);
            PriceListRow row;
            row.corp = fields.next().toString();
            row.model = fields.next().toString();
            row.price = fields.next().toString();
            row.category = fields.next().toString();
            row.note = fields.next().toString();
            m_rows.append(row);
            return true;
        });
    }
    endResetModel();
}

void PriceListModel::appendRow(const PriceListRow &row)
{
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size()));
    m_rows.append(row);
    m_edited = true;
    endInsertRows();
}

void PriceListModel::replaceRow(int index, const PriceListRow &row)
{
    if (index < 0 || index >= m_rows.size())
        return;
    m_rows[index] = row;
    m_edited = true;
    Q_EMIT dataChanged(this->index(index, 0), this->index(index, ColumnCount - 1));
}

void PriceListModel::removeListRow(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    beginRemoveRows({}, index, index);
    m_rows.removeAt(index);
    m_edited = true;
    endRemoveRows();
}

QString PriceListModel::fileText()
{
    QString text;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        PriceListRow &row = m_rows[i];
        const PriceListRow written{CatalogFieldText(row.category), CatalogFieldText(row.corp),
                                   CatalogFieldText(row.model), CatalogFieldText(row.price),
                                   CatalogFieldText(row.note)};
        if (written != row) {
            row = written;
            Q_EMIT dataChanged(index(int(i), 0), index(int(i), ColumnCount - 1));
        }
        text += row.corp + QLatin1Char('|') + row.model + QLatin1Char('|') + row.price + QLatin1Char('|')
            + row.category + QLatin1Char('|') + row.note + QStringLiteral("\r\n");
    }
    return text;
}

bool PriceListModel::save(const QString &path, WriteFailure *failure)
{
    if (!m_complete && !m_edited)
        return true;
    if (!TextFile::writeWhole(path, fileText(), failure))
        return false;
    m_complete = true;
    m_unreadableLines = 0;
    return true;
}

int PriceListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PriceListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString PriceListModel::field(const PriceListRow &row, int column)
{
    switch (column) {
    case Category: return row.category;
    case Corp: return row.corp;
    case Model: return row.model;
    case Price: return row.price;
    default: return row.note;
    }
}

QVariant PriceListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const PriceListRow &row = m_rows[index.row()];
    if (role == Qt::DisplayRole)
        return field(row, index.column());
    if (role == Qt::ToolTipRole)
        return row.note;
    return {};
}

QVariant PriceListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList headers = {QStringLiteral("类别"), QStringLiteral("品牌"), QStringLiteral("型号"),
                                        QStringLiteral("价格"), QStringLiteral("备注")};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return headers[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}
