#pragma once

#include "app/catalog.h"
#include "settings/pricelistmodel.h"

#include <QObject>
#include <QStringList>

// One price-list page of the settings centre (the shop's list or the user's own) without its
// window: the list, and the editor beside it (category and manufacturer boxes, model, price and
// note), with the row click and the Add, Modify and Delete commands. The window shows the editor
// from here and forwards what the user does.
class PriceListPage : public QObject {
    Q_OBJECT

public:
    enum class EditResult { Done, NoRow, BadPrice };

    // The manufacturer boxes are filled from `corpNames` (the program's CorpNames(), as the
    // manufacturer page may just have edited it).
    explicit PriceListPage(const CorpNameTable &corpNames, QObject *parent = nullptr);

    PriceListModel *list() { return &m_list; }

    // Fills the list from the file and empties the manufacturer box (no category chosen yet).
    void load(const QString &path);

    // The editor. category(): the chosen entry of the category list, -1 for none; corp(): the
    // chosen entry of corpChoices(), -1 for none.
    int category() const { return m_category; }
    QStringList corpChoices() const { return m_corpChoices; }
    int corp() const { return m_corp; }
    QString model() const { return m_model; }
    QString price() const { return m_price; }
    QString note() const { return m_note; }
    void setModel(const QString &text) { m_model = text; }
    void setPrice(const QString &text) { m_price = text; }
    void setNote(const QString &text) { m_note = text; }

    // A category chosen: the manufacturer box lists that category's names and shows the first.
    void selectCategory(int entry);
    void selectCorp(int entry);

    // A row clicked: the boxes show its category and manufacturer where they hold them (else they
    // stay as they were, and Modify keeps the row's own), the text boxes its model, price and note.
    void clickRow(int row);
    int selectedRow() const { return m_selectedRow; }
    void setSelectedRow(int row) { m_selectedRow = row; }

    // Add appends a row from the editor; Modify replaces the selected row with it. Both take only
    // a price the catalogue will load (ParsePriceText) and otherwise change nothing.
    EditResult add();
    EditResult modify();
    // Delete removes the selected row; the row that takes its place (the one before it when it
    // was the last) is then the selected row and shows in the editor, as a list highlights it.
    // NoRow when none is selected.
    EditResult remove();

Q_SIGNALS:
    void editorChanged(); // the boxes' entries, choices or texts changed
    void edited();        // Add, Modify or Delete changed the list

private:
    PriceListRow editorRow() const;
    QString chosenCategory() const;
    QString chosenCorp() const;

    const CorpNameTable &m_corpNames;
    PriceListModel m_list;
    int m_category = -1;
    QStringList m_corpChoices;
    int m_corp = -1;
    QString m_model;
    QString m_price;
    QString m_note;
    int m_selectedRow = -1;
    // The clicked row's category or manufacturer when the boxes could not show it (a category
    // without an entry, a manufacturer its category does not list): Modify keeps it.
    std::optional<QString> m_rowCategory;
    std::optional<QString> m_rowCorp;
};
