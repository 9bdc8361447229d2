#include "settings/pricelistpagewidget.h"

#include "app/categorylist.h"
#include "platform/messagebox.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

PriceListPageWidget::PriceListPageWidget(PriceListPage &page, const QString &frameCaption, QWidget *parent)
    : QWidget(parent), m_page(page)
{
    // The list takes the page's whole height (ten rows and more), the editor a narrow column
    // beside it.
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
    QHeaderView *header = m_list->header();
    header->setStretchLastSection(false);
    header->setSectionHidden(PriceListModel::Note, true); // the note shows as the row's tip
    header->setSectionResizeMode(PriceListModel::Model, QHeaderView::Stretch);
    sizeColumns();
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(3, 2, 3, 3);
    frameLayout->addWidget(m_list);

    m_category = new QComboBox(this);
    m_category->addItems(CategoryList());
    m_corp = new QComboBox(this);
    for (QComboBox *box : {m_category, m_corp}) {
        // As wide as the column gives; the open list is as wide as its longest entry.
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(1);
    }
    m_model = new QLineEdit(this);
    m_price = new QLineEdit(this);
    m_note = new QPlainTextEdit(this);
    m_note->setTabChangesFocus(true);
    m_note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_add = new QPushButton(QStringLiteral("添加(&A)"), this);
    m_modify = new QPushButton(QStringLiteral("修改(&M)"), this);
    m_delete = new QPushButton(QStringLiteral("删除(&D)"), this);

    const auto label = [this](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    auto *fields = new QGridLayout;
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setHorizontalSpacing(2);
    fields->setVerticalSpacing(2);
    fields->addWidget(label(QStringLiteral("类别："), m_category), 0, 0);
    fields->addWidget(m_category, 0, 1, 1, 2);
    fields->addWidget(label(QStringLiteral("品牌："), m_corp), 1, 0);
    fields->addWidget(m_corp, 1, 1, 1, 2);
    fields->addWidget(label(QStringLiteral("型号："), m_model), 2, 0);
    fields->addWidget(m_model, 2, 1, 1, 2);
    fields->addWidget(label(QStringLiteral("价格："), m_price), 3, 0);
    fields->addWidget(m_price, 3, 1);
    fields->addWidget(new QLabel(QStringLiteral("元"), this), 3, 2);
    fields->addWidget(label(QStringLiteral("备注："), m_note), 4, 0, Qt::AlignTop);
    fields->addWidget(m_note, 4, 1, 1, 2);
    fields->setRowStretch(4, 1);
    fields->setColumnStretch(1, 1);

    auto *editor = new QWidget(this);
    editor->setFixedWidth(Twips::toPixels(1950));
    auto *editorLayout = new QVBoxLayout(editor);
    editorLayout->setContentsMargins(0, 0, 0, 0);
    editorLayout->setSpacing(2);
    editorLayout->addLayout(fields, 1);
    for (QPushButton *button : {m_add, m_modify, m_delete})
        editorLayout->addWidget(button);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->setSpacing(6);
    layout->addWidget(frame, 1);
    layout->addWidget(editor);

    // The boxes' entries however they were chosen (a click, the keyboard, a screen reader), but
    // not as showEditor fills them. A click or a key reports its entry once more as activated
    // (choosing it again changes nothing), and so reports the entry already shown, a choice all
    // the same: the category starts afresh, the manufacturer shown replaces a clicked row's own.
    const auto follow = [this](QComboBox *box, void (PriceListPage::*choose)(int)) {
        connect(box, &QComboBox::currentIndexChanged, this, [this, choose](int entry) {
            if (!m_showing)
                (m_page.*choose)(entry);
        });
        connect(box, &QComboBox::activated, &m_page, choose);
    };
    follow(m_category, &PriceListPage::selectCategory);
    follow(m_corp, &PriceListPage::selectCorp);
    // The boxes' texts however they came (typed, an input method's commit, a screen reader).
    connect(m_model, &QLineEdit::textChanged, &page, &PriceListPage::setModel);
    connect(m_price, &QLineEdit::textChanged, &page, &PriceListPage::setPrice);
    connect(m_note, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_showing)
            m_page.setNote(m_note->toPlainText());
    });
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
        // The row the editor works on is the highlighted one, however it became current (the
        // keyboard's focus arriving in the list makes the first row current without selecting it).
        if (current.isValid() && !m_list->selectionModel()->isRowSelected(current.row()))
            m_list->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_page.clickRow(current.isValid() ? current.row() : -1);
    });
    connect(m_list, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) { m_page.clickRow(index.row()); });
    connect(m_add, &QPushButton::clicked, this, [this] {
        const PriceListPage::EditResult result = m_page.add();
        if (result == PriceListPage::EditResult::Done) // the new row shows; the selection stays
            m_list->scrollTo(m_page.list()->index(m_page.list()->rowCount() - 1, 0));
        tell(result);
    });
    connect(m_modify, &QPushButton::clicked, this, [this] {
        tell(m_page.modify());
        m_list->setFocus();
    });
    connect(m_delete, &QPushButton::clicked, this, [this] {
        tell(m_page.remove());
        // The highlighted row is the one the page now has selected.
        m_list->setCurrentIndex(m_page.list()->index(m_page.selectedRow(), 0));
        m_list->setFocus();
    });
    connect(&page, &PriceListPage::editorChanged, this, &PriceListPageWidget::showEditor);
    showEditor();
}

void PriceListPageWidget::sizeColumns()
{
    // Category, manufacturer and price as wide as their longest usual texts; the model takes the
    // rest (a longer one shows whole in the model box when its row is clicked).
    const QFontMetrics metrics(m_list->font());
    const int margins = 2 * (m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_list) + 1) + 2;
    QHeaderView *header = m_list->header();
    header->resizeSection(PriceListModel::Category, metrics.horizontalAdvance(QStringLiteral("机箱电源")) + margins);
    header->resizeSection(PriceListModel::Corp, metrics.horizontalAdvance(QStringLiteral("酷冷至尊")) + margins);
    header->resizeSection(PriceListModel::Price, metrics.horizontalAdvance(QStringLiteral("-32768")) + margins);
}

void PriceListPageWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) // the window's font reaches the page once it is placed
        sizeColumns();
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
