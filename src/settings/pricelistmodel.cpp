/*
 * Holds a price list as a table model whose rows are either views into the text read by load or
 * rows typed in the editor. Fields of read rows are split only when asked for; an edit gives the
 * entry its own PriceListRow. fileText copies untouched five-field lines as they were and rebuilds
 * the rest through CatalogFieldText; save writes only after a complete load or an edit.
 */
#include "settings/pricelistmodel.h"

#include "app/getfield.h"
#include "app/datafilesize.h"
#include "platform/textfile.h"
#include "settings/catalogfieldtext.h"

#include <QFile>

namespace {

// The field of a line each column shows: the file puts the manufacturer first, the category fourth.
int lineField(int column)
{
    // Column order differs from field order: column 0, Category, reads field 4, and every other
    // column, Note included, reads field 5.
    switch (column) {
    case PriceListModel::Category: return 4;
    case PriceListModel::Corp: return 1;
    case PriceListModel::Model: return 2;
    case PriceListModel::Price: return 3;
    default: return 5;
    }
}

PriceListRow splitLine(QStringView line)
{
    FieldReader fields(u"|", line);
    PriceListRow row;
    row.corp = fields.next().toString();
    row.model = fields.next().toString();
    row.price = fields.next().toString();
    row.category = fields.next().toString();
    row.note = fields.next().toString();
    return row;
}

// The aggregate follows the struct's member order, category first, not the file's field order.
PriceListRow writtenRow(const PriceListRow &row)
{
    return {CatalogFieldText(row.category), CatalogFieldText(row.corp), CatalogFieldText(row.model),
            CatalogFieldText(row.price), CatalogFieldText(row.note)};
}

} // namespace

PriceListModel::PriceListModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void PriceListModel::load(const QString &path)
{
    // The reset brackets the clear and the reread, so views never ask for rows whose line views
    // are gone.
    beginResetModel();
    m_entries.clear();
    m_text.clear();
    m_edited = false;
    m_complete = true;
    m_unreadableLines = 0;
    if (std::optional<QString> text = TextFile::readText(path, DataFileSizeLimit)) {
        // The lines are cut from m_text after the move, so the entries' views point into the
        // model's own text.
        m_text = std::move(*text);
        TextFile::forEachLine(m_text, [this](QStringView line) {
            // A line of three bare separators counts as blank and is dropped, so it is not written
            // back.
            if (line.isEmpty() || line == u"|||")
                return true;
            // Bytes GBK cannot read (U+FFFD): writing them back would lose them.
            if (line.contains(QChar::ReplacementCharacter))
                ++m_unreadableLines;
            m_entries.push_back({line, nullptr});
            return true;
        });
        // A single unreadable line marks the list incomplete.
        m_complete = m_unreadableLines == 0;
    } else {
        // A file that exists but could not be read is incomplete; a missing file gives a complete
        // empty list.
        m_complete = !QFile::exists(path);
    }
    endResetModel();
}

PriceListRow PriceListModel::row(int index) const
{
    if (index < 0 || index >= rowCount())
        return {};
    const Entry &entry = m_entries[size_t(index)];
    // Typed rows are copied out; read rows are split afresh on every call.
    return entry.own ? *entry.own : splitLine(entry.line);
}

void PriceListModel::appendRow(const PriceListRow &row)
{
    // The new row goes at the end: with 3 rows, the first and last inserted index are both 3.
    beginInsertRows({}, rowCount(), rowCount());
    m_entries.push_back({{}, std::make_unique<PriceListRow>(row)});
    m_edited = true;
    endInsertRows();
}

void PriceListModel::replaceRow(int index, const PriceListRow &row)
{
    if (index < 0 || index >= rowCount())
        return;
    // The row leaves its read line for good; the line itself stays in m_text.
    m_entries[size_t(index)].own = std::make_unique<PriceListRow>(row);
    m_edited = true;
    emitRowChanged(index);
}

void PriceListModel::removeListRow(int index)
{
    if (index < 0 || index >= rowCount())
        return;
    beginRemoveRows({}, index, index);
    m_entries.erase(m_entries.begin() + index);
    m_edited = true;
    endRemoveRows();
}

void PriceListModel::emitRowChanged(int index)
{
    Q_EMIT dataChanged(this->index(index, 0), this->index(index, ColumnCount - 1));
}

QString PriceListModel::fileText()
{
    QString text;
    text.reserve(m_text.size() + 64);
    for (int i = 0; i < rowCount(); ++i) {
        Entry &entry = m_entries[size_t(i)];
        // A read line of exactly five fields without a line feed is written as it was read.
        if (!entry.own && entry.line.count(u'|') == 4 && !entry.line.contains(u'\n')) {
            text += entry.line;
            text += QStringLiteral("\r\n");
            continue;
        }
        const PriceListRow shown = row(i);
        const PriceListRow written = writtenRow(shown);
        // Only when CatalogFieldText changed a field does the row get its own texts and a repaint,
        // so the view shows what was written.
        if (written != shown) {
            entry.own = std::make_unique<PriceListRow>(written);
            emitRowChanged(i);
        }
        text += written.corp + QLatin1Char('|') + written.model + QLatin1Char('|') + written.price
            + QLatin1Char('|') + written.category + QLatin1Char('|') + written.note + QStringLiteral("\r\n");
    }
    return text;
}

bool PriceListModel::save(const QString &path, WriteFailure *failure)
{
    // An incomplete list that was not edited is left unwritten, and that counts as success.
    if (!m_complete && !m_edited)
        return true;
    if (!TextFile::writeWhole(path, fileText(), failure))
        return false;
    // After a write the file holds the whole list, so later saves are no longer held back.
    m_complete = true;
    m_unreadableLines = 0;
    return true;
}

int PriceListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

int PriceListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString PriceListModel::field(const Entry &entry, int column)
{
    // A read row is split only for the one field asked for, without building a whole PriceListRow.
    if (!entry.own)
        return GetFieldView(u"|", entry.line, lineField(column)).toString();
    const PriceListRow &row = *entry.own;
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
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Entry &entry = m_entries[size_t(index.row())];
    if (role == Qt::DisplayRole)
        return field(entry, index.column());
    // Every cell's tool tip is its row's note.
    if (role == Qt::ToolTipRole)
        return field(entry, Note);
    return {};
}

QVariant PriceListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList headers = {QStringLiteral("类别"), QStringLiteral("品牌"), QStringLiteral("型号"),
                                        QStringLiteral("价格"), QStringLiteral("备注")};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return headers[section];
    // Vertical headers and all other roles go to the base class.
    return QAbstractTableModel::headerData(section, orientation, role);
}
