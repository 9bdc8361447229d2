/*
 * Holds a price-list page's editor state with no window: the list model, the chosen category and
 * manufacturer entries, and the model, price and note texts. A row click copies the row into the
 * editor, and add, modify and remove turn the editor back into rows of the list. A row value that
 * no box can show is kept in m_rowCategory or m_rowCorp, so Modify writes it back unchanged.
 * Editor changes emit editorChanged and list changes emit edited.
 */
#include "settings/pricelistpage.h"

#include "app/categorylist.h"
#include "app/pricetext.h"

#include <algorithm>

PriceListPage::PriceListPage(const CorpNameTable &corpNames, QObject *parent)
    : QObject(parent), m_corpNames(corpNames)
{
}

void PriceListPage::load(const QString &path)
{
    m_list.load(path);
    m_selectedRow = -1;
    // Clears the category, the manufacturer choices and the kept row values, then emits
    // editorChanged so a view empties its boxes.
    selectCategory(-1);
}

void PriceListPage::selectCategory(int entry)
{
    m_rowCategory.reset();
    m_rowCorp.reset();
    // Any out-of-range entry, such as -5 or CategoryListCount, becomes -1 (no category).
    m_category = entry >= 0 && entry < CategoryListCount ? entry : -1;
    m_corpChoices.clear();
    m_corp = -1;
    // If the chosen category has no entry in the name table, the manufacturer box stays empty and
    // m_corp stays -1.
    if (m_category >= 0 && m_corpNames[m_category]) {
        m_corpChoices = *m_corpNames[m_category];
        m_corp = m_corpChoices.isEmpty() ? -1 : 0;
    }
    Q_EMIT editorChanged();
}

void PriceListPage::selectCorp(int entry)
{
    m_rowCorp.reset();
    m_corp = entry >= 0 && entry < m_corpChoices.size() ? entry : -1;
    Q_EMIT editorChanged();
}

void PriceListPage::clickRow(int row)
{
    if (row < 0 || row >= m_list.rowCount())
        return;
    m_selectedRow = row;
    const PriceListRow clicked = m_list.row(row);
    const int category = CategoryList().indexOf(clicked.category);
    // This runs before the manufacturer lookup because it refills m_corpChoices. If the category
    // is unknown, the previous category's choices stay and its text is kept in m_rowCategory
    // instead.
    if (category >= 0)
        selectCategory(category);
    m_rowCategory.reset();
    if (category < 0)
        m_rowCategory = clicked.category;
    const int corp = m_corpChoices.indexOf(clicked.corp);
    if (corp >= 0)
        m_corp = corp;
    m_rowCorp.reset();
    if (corp < 0)
        m_rowCorp = clicked.corp;
    m_model = clicked.model;
    m_price = clicked.price;
    m_note = clicked.note;
    Q_EMIT editorChanged();
}

QString PriceListPage::chosenCategory() const
{
    return m_category >= 0 ? CategoryList()[m_category] : QString();
}

QString PriceListPage::chosenCorp() const
{
    return m_corp >= 0 ? m_corpChoices[m_corp] : QString();
}

PriceListRow PriceListPage::editorRow() const
{
    return {chosenCategory(), chosenCorp(), m_model, m_price, m_note};
}

PriceListPage::EditResult PriceListPage::add()
{
    // The price is checked before anything else, so a refused price leaves the list untouched.
    if (!ParsePriceText(m_price))
        return EditResult::BadPrice;
    m_list.appendRow(editorRow());
    Q_EMIT edited();
    return EditResult::Done;
}

PriceListPage::EditResult PriceListPage::modify()
{
    if (m_selectedRow < 0 || m_selectedRow >= m_list.rowCount())
        return EditResult::NoRow;
    if (!ParsePriceText(m_price))
        return EditResult::BadPrice;
    PriceListRow row = editorRow();
    // Kept row values override the boxes, so a category or manufacturer the boxes could not show
    // survives Modify.
    if (m_rowCategory)
        row.category = *m_rowCategory;
    if (m_rowCorp)
        row.corp = *m_rowCorp;
    m_list.replaceRow(m_selectedRow, row);
    Q_EMIT edited();
    return EditResult::Done;
}

PriceListPage::EditResult PriceListPage::remove()
{
    if (m_selectedRow < 0 || m_selectedRow >= m_list.rowCount())
        return EditResult::NoRow;
    const int removed = m_selectedRow;
    m_list.removeListRow(removed);
    m_selectedRow = -1;
    m_rowCategory.reset();
    m_rowCorp.reset();
    // With 5 rows, removing row 4 selects min(4,3)=3, the new last row; removing row 1 selects row
    // 1, the row that moved up. If the list becomes empty, min(0,-1)=-1, so clickRow returns early
    // and nothing stays selected.
    clickRow(std::min(removed, m_list.rowCount() - 1));
    Q_EMIT edited();
    return EditResult::Done;
}
