#include "settings/pricelistpagewidget.h"

#include "app/categorylist.h"
#include "platform/messagebox.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

PriceListPageWidget::PriceListPageWidget(PriceListPage &page, const QString &frameCaption, QWidget *parent)
    : QWidget(parent), m_page(page)
{
    auto *frame = new QGroupBox(frameCaption, this);
    m_list = new QTreeView(frame);
    m_list->setAccessibleName(frameCaption);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true); // quick with a full catalogue
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setModel(page.list());
    m_list->header()->setStretchLastSection(false);
    m_list->header()->resizeSection(PriceListModel::Category, Twips::toPixels(1000));
    m_list->header()->resizeSection(PriceListModel::Corp, Twips::toPixels(1000));
    m_list->header()->resizeSection(PriceListModel::Model, Twips::toPixels(2600));
    m_list->header()->resizeSection(PriceListModel::Price, Twips::toPixels(700));
    m_list->header()->setSectionHidden(PriceListModel::Note, true); // the note shows as the row's tip
    m_list->header()->setSectionResizeMode(PriceListModel::Model, QHeaderView::Stretch);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(4, 2, 4, 4);
    frameLayout->addWidget(m_list);

    m_category = new QComboBox(this);
    m_category->addItems(CategoryList());
    m_corp = new QComboBox(this);
    m_model = new QLineEdit(this);
    m_price = new QLineEdit(this);
    m_note = new QPlainTextEdit(this);
    m_note->setTabChangesFocus(true);
    m_note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_note->setFixedHeight(Twips::toPixels(600));
    m_add = new QPushButton(QStringLiteral("添加(&A)"), this);
    m_modify = new QPushButton(QStringLiteral("修改(&M)"), this);
    m_delete = new QPushButton(QStringLiteral("删除(&D)"), this);

    const auto label = [this](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    auto *editor = new QGridLayout;
    editor->setContentsMargins(0, 0, 0, 0);
    editor->setVerticalSpacing(3);
    editor->addWidget(label(QStringLiteral("类别："), m_category), 0, 0);
    editor->addWidget(m_category, 0, 1);
    editor->addWidget(label(QStringLiteral("品牌："), m_corp), 0, 2);
    editor->addWidget(m_corp, 0, 3, 1, 2);
    editor->addWidget(label(QStringLiteral("型号："), m_model), 1, 0);
    editor->addWidget(m_model, 1, 1);
    editor->addWidget(label(QStringLiteral("价格："), m_price), 1, 2);
    editor->addWidget(m_price, 1, 3);
    editor->addWidget(new QLabel(QStringLiteral("元"), this), 1, 4);
    editor->addWidget(label(QStringLiteral("备注："), m_note), 2, 0, Qt::AlignTop);
    editor->addWidget(m_note, 2, 1, 1, 4);
    editor->setColumnStretch(1, 3);
    editor->setColumnStretch(3, 2);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_add);
    buttons->addWidget(m_modify);
    buttons->addWidget(m_delete);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(frame, 1);
    layout->addLayout(editor);
    layout->addLayout(buttons);

    connect(m_category, &QComboBox::activated, &page, &PriceListPage::selectCategory);
    connect(m_corp, &QComboBox::activated, &page, &PriceListPage::selectCorp);
    connect(m_model, &QLineEdit::textEdited, &page, &PriceListPage::setModel);
    connect(m_price, &QLineEdit::textEdited, &page, &PriceListPage::setPrice);
    connect(m_note, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_showing)
            m_page.setNote(m_note->toPlainText());
    });
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { m_page.clickRow(current.isValid() ? current.row() : -1); });
    connect(m_list, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) { m_page.clickRow(index.row()); });
    connect(m_add, &QPushButton::clicked, this, [this] { tell(m_page.add()); });
    connect(m_modify, &QPushButton::clicked, this, [this] {
        tell(m_page.modify());
        m_list->setFocus();
    });
    connect(m_delete, &QPushButton::clicked, this, [this] {
        tell(m_page.remove());
        m_list->setFocus();
    });
    connect(&page, &PriceListPage::editorChanged, this, &PriceListPageWidget::showEditor);
    showEditor();
}

void PriceListPageWidget::showEditor()
{
    m_showing = true;
    m_category->setCurrentIndex(m_page.category());
    m_corp->clear();
    m_corp->addItems(m_page.corpChoices());
    m_corp->setCurrentIndex(m_page.corp());
    if (m_model->text() != m_page.model())
        m_model->setText(m_page.model());
    if (m_price->text() != m_page.price())
        m_price->setText(m_page.price());
    if (m_note->toPlainText() != m_page.note())
        m_note->setPlainText(m_page.note());
    m_showing = false;
}

void PriceListPageWidget::tell(PriceListPage::EditResult result)
{
    switch (result) {
    case PriceListPage::EditResult::Done:
        break;
    case PriceListPage::EditResult::NoRow:
        MsgBox(QStringLiteral("请先在列表中选择一行。"), MessageIcon::Information, MessageButtons::Ok, this);
        break;
    case PriceListPage::EditResult::BadPrice:
        MsgBox(QStringLiteral("价格必须是 -32768 到 32767 之间的数字（单位：元），这一行没有改动。"),
               MessageIcon::Exclamation, MessageButtons::Ok, this);
        m_price->setFocus();
        break;
    }
}
