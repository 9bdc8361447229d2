#pragma once

#include "platform/writefailure.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

// One entry of a price list, five texts kept as read or typed.
struct PriceListRow {
    QString category; // a PartNames text (field 4 of the line)
    QString corp;     // manufacturer (field 1)
    QString model;    // field 2
    QString price;    // field 3
    QString note;     // field 5

    bool operator==(const PriceListRow &) const = default;
};

// A price list (price.nte or priceself.nte) as the settings centre edits it: the rows in file
// order, shown as a report list (类别, 品牌, 型号, 价格, 备注; the note is also each row's tool
// tip), and written back whole.
//
// A row read from the file stays its line of the file's text, split into fields only when one is
// asked for (the view asks for the rows it draws), so a list of a hundred thousand lines opens
// for little more than reading the file. A row typed in the editor keeps its five texts.
//
// A list that did not load completely (the file exists but could not be read, or a line held
// bytes that are not GBK) is only written back once it was edited: unedited, saving leaves the
// file exactly as it is, so a look at the settings never cuts or damages the shop's catalogue.
class PriceListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Category, Corp, Model, Price, Note, ColumnCount };

    explicit PriceListModel(QObject *parent = nullptr);

    // Replaces the rows with those of the file: every line but the empty ones and "|||", fields
    // taken by GetField (missing fields empty, fields after the fifth ignored). A missing file
    // gives an empty list.
    void load(const QString &path);
    bool loadedCompletely() const { return m_complete; }
    // The lines holding bytes GBK cannot read (0 also when the file could not be read at all).
    int unreadableLines() const { return m_unreadableLines; }
    bool isEdited() const { return m_edited; }
    // Writing would replace what the list could not read of its file: it was edited after an
    // incomplete load. The user is asked first (PartlyReadListQuestion).
    bool overwritesUnreadText() const { return !m_complete && m_edited; }

    PriceListRow row(int index) const;
    void appendRow(const PriceListRow &row);
    void replaceRow(int index, const PriceListRow &row);
    void removeListRow(int index);

    // The file's text as the writer builds it (without the final CR LF that writing adds): per
    // row "manufacturer|model|price|category|note" and CR LF, each field through
    // CatalogFieldText, which the rows then keep as well.
    QString fileText();

    // Writes the list to `path` whole (the text, then one more CR LF: the file ends with an empty
    // line). An incompletely loaded, unedited list is not written; once written, the file holds
    // the list whole. False, with `failure` set, when the file could not be written; the old file
    // then stays as it was.
    bool save(const QString &path, WriteFailure *failure = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // A row: its line in m_text as read, or its own texts once typed (or once the writer changed
    // what the line held).
    struct Entry {
        QStringView line;
        std::unique_ptr<PriceListRow> own;
    };

    static QString field(const Entry &entry, int column);
    void emitRowChanged(int index);

    QString m_text; // the file as read: the read rows' lines point into it
    std::vector<Entry> m_entries;
    bool m_complete = true;
    int m_unreadableLines = 0;
    bool m_edited = false;
};
