#pragma once

#include "app/catalog.h"
#include "windows/pricelistplaces.h"

#include <QAbstractTableModel>
#include <QStringList>

// The price viewer's list over the catalogue: for one category, a row per listed model
// (PriceListPlaces) with the columns manufacturer, model, price and note; the note is also the
// row's tip. The texts are read from the catalogue as the view asks for them, so choosing a
// category costs one pass over its cells, however many models it has.
//
// The manufacturer names come from `indexedCorpNames`, the table the catalogue was loaded with
// (for the program's catalogue CatalogCorpNames(), which the settings centre does not touch), so a
// model is always listed under the manufacturer it was filed for, however the manufacturer page
// reordered or shortened CorpNames() during the run. A model filed under a position that table
// does not reach (a catalogue built by hand) is listed with an empty manufacturer, as is one whose
// cell a pick of that name does not find (CatalogCorpCell: the name's first entry).
class PriceTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { CorpColumn, ModelColumn, PriceColumn, NoteColumn, ColumnCount };

    PriceTableModel(const CorpNameTable &indexedCorpNames, const PriceCatalogTable &catalog,
                    QObject *parent = nullptr);

    // Lists category `part`, with the names of its row in the table the catalogue was loaded with.
    void showCategory(int part);
    int category() const { return m_part; }

    QString manufacturer(int row) const;
    QString modelName(int row) const;
    QString price(int row) const; // decimal, "-" before a negative price, no leading blank
    QString note(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const CatalogModel &entry(int row) const;

    const CorpNameTable &m_indexedCorpNames;
    const PriceCatalogTable &m_catalog;
    int m_part = -1;
    QStringList m_names;
    QList<CatalogPlace> m_places;
};
