/*
 * Lays out the manufacturer page and wires its controls straight to ManufacturerPage: the combo
 * box picks the category, the list view shows the page's model, and the buttons add the typed name
 * or remove the current row.
 */
#include "settings/manufacturerpagewidget.h"

#include "app/categorylist.h"
#include "settings/manufacturerpage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

ManufacturerPageWidget::ManufacturerPageWidget(ManufacturerPage &page, QWidget *parent)
    : QWidget(parent), m_page(page)
{
    m_category = new QComboBox(this);
    m_category->addItems(CategoryList());
    // Index -1, before any category is shown, leaves the box empty; because this comes before the
    // connect, it does not call ShowCorpList.
    m_category->setCurrentIndex(page.intCorpKind());
    m_names = new QListView(this);
    m_names->setModel(page.names());
    // Names change only through Add and Delete, never by editing in place.
    m_names->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_name = new QLineEdit(this);
    m_add = new QPushButton(QStringLiteral("添加(&A)"), this);
    m_delete = new QPushButton(QStringLiteral("删除(&D)"), this);

    auto *label = new QLabel(QStringLiteral("选择要设置厂商的配件："), this);
    label->setBuddy(m_category);
    m_names->setAccessibleName(QStringLiteral("厂商"));
    m_name->setAccessibleName(QStringLiteral("新厂商名称"));

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_category, 0, 1, 1, 2);
    layout->addWidget(m_names, 1, 0, 3, 2);
    layout->addWidget(m_name, 1, 2);
    layout->addWidget(m_add, 2, 2, Qt::AlignTop);
    layout->addWidget(m_delete, 3, 2, Qt::AlignTop);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(3, 1);

    connect(m_category, &QComboBox::currentIndexChanged, &page, &ManufacturerPage::ShowCorpList);
    connect(m_add, &QPushButton::clicked, this, [this] { m_page.add(m_name->text()); });
    // With no current row the row is -1, which remove turns down.
    connect(m_delete, &QPushButton::clicked, this, [this] { m_page.remove(m_names->currentIndex().row()); });
}
