/*
 * Shows the price catalogue one category at a time, through a PriceTableModel that the window
 * owns. Combo1 lists the part names, and its index is the category passed to
 * m_prices.showCategory. A double click takes the selected row's manufacturer, model and price
 * from m_prices and writes them into the designer model's row for the listed category. The
 * transparency box drives windowToumin. The constructor ends by making the window topmost, listing
 * the first category and setting full opacity.
 */
#include "windows/frmPrice.h"

#include "app/catalogcorpcell.h"
#include "controls/button/commandbutton.h"
#include "controls/button/skinbutton.h"
#include "designer/designermodel.h"
#include "designer/designerwindow.h"
#include "platform/centreonscreen.h"
#include "platform/cuttexttip.h"
#include "platform/fontdescription.h"
#include "platform/palettecolour.h"
#include "platform/twips.h"
#include "platform/windoweffects.h"
#include "windows/settopmost.h"
#include "windows/titlebanner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeView>

frmPrice::frmPrice(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      // Each model under the name it was loaded with, whatever the settings centre changed since.
      m_prices(CatalogCorpNames(), PriceCatalog())
{
    setObjectName(QStringLiteral("frmPrice"));
    setWindowTitle(QStringLiteral("Velquin V7 硬件价格"));
    // 6900 by 5220 twips, converted to pixels. The window cannot be resized.
    setFixedSize(Twips::toPixels(6900), Twips::toPixels(5220));
    setFont(FontDescription{}.toQFont());

    auto *title = new TitleBanner(QStringLiteral("硬件价格"), this);
    title->setGeometry(Twips::rect(0, 0, 6900, 720));

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // Item positions match category indexes, so currentIndex can be passed straight to
    // showCategory.
    for (int part = 0; part < BasicPartCount; ++part)
        Combo1->addItem(PartNames()[part]);
    Combo1->setGeometry(Twips::rect(1320, 870, 1800, 315));
    auto *comboLabel = new QLabel(QStringLiteral("选择配件："), this);
    comboLabel->setGeometry(Twips::rect(240, 870, 1080, 315));
    comboLabel->setBuddy(Combo1);

    ListView1 = new QTreeView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setAccessibleName(QStringLiteral("硬件价格列表"));
    ListView1->setRootIsDecorated(false);
    ListView1->setItemsExpandable(false);
    ListView1->setUniformRowHeights(true); // rows of one line: the view need not measure 5,000 of them
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view only points at m_prices, a member of this window.
    ListView1->setModel(&m_prices);
    ListView1->setItemDelegate(new CutTextTipDelegate(ListView1)); // a cut name shows whole, above its note
    ListView1->setGeometry(Twips::rect(240, 1320, 6420, 2820));
    QHeaderView *header = ListView1->header();
    // With the last section not stretched, all spare width goes to the model column, while the
    // manufacturer and price columns keep their twips widths.
    header->setStretchLastSection(false);
    header->resizeSection(PriceTableModel::CorpColumn, Twips::toPixels(1080));
    header->setSectionResizeMode(PriceTableModel::ModelColumn, QHeaderView::Stretch); // long model names
    header->resizeSection(PriceTableModel::PriceColumn, Twips::toPixels(800));
    ListView1->setColumnHidden(PriceTableModel::NoteColumn, true); // seen as the row's tip

    auto *hint = new QLabel(QStringLiteral("提示：双击列表中的硬件，即可把它填入设计窗口中对应的配件一栏。"), this);
    hint->setObjectName(QStringLiteral("lblHint"));
    setPaletteColour(hint, QPalette::WindowText, Qt::red);
    hint->setWordWrap(true);
    hint->setGeometry(Twips::rect(240, 4170, 6420, 300));

    Check1 = new QCheckBox(QStringLiteral("窗口透明(Win2000以上)"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(Twips::rect(240, 4650, 3000, 315));

    cmdExit = placeCommandButton(this, {QStringLiteral("cmdExit"), QStringLiteral("关闭"), FontDescription{},
                                        QRect(5340, 4590, 1215, 435), QString()});

    connect(Combo1, &QComboBox::currentIndexChanged, this, &frmPrice::ShowPriceList);
    // CopyPriceToDesigner reads the selection rather than the clicked index. With row selection, a
    // double click has already selected its row.
    connect(ListView1, &QAbstractItemView::doubleClicked, this, &frmPrice::CopyPriceToDesigner);
    connect(Check1, &QCheckBox::toggled, this, [this](bool ticked) {
        // TranslucentOpacity is 180 of 255, which gives about 0.71 opacity.
        windowToumin(ticked ? TranslucentOpacity : 255);
    });
    connect(cmdExit, &skinButton::Click, this, &QWidget::close);

    centreOnScreen(this);

    // The window's load.
    SetTopMost(this);
    // The first addItem made index 0 current before any connection existed, so no signal fired.
    // Setting the same index again emits nothing, hence the direct ShowPriceList call.
    Combo1->setCurrentIndex(0); // already the current entry: list it
    ShowPriceList();
    // 255 means opaque. Where translucency is unsupported, this call also disables Check1 from the
    // start.
    windowToumin(255);
}

void frmPrice::windowToumin(qint16 TouminDu)
{
    // Without translucency the opacity is left untouched and the box cannot be ticked.
    if (!InstalledService<WindowEffectsService>::get().translucentWindows()) {
        Check1->setEnabled(false);
        return;
    }
    // The value is clamped to 0 to 255 and scaled to 0.0 to 1.0. For example, 180 gives 180/255 ≈
    // 0.706.
    setWindowOpacity(std::clamp<int>(TouminDu, 0, 255) / 255.0);
}

void frmPrice::ShowPriceList()
{
    m_prices.showCategory(Combo1->currentIndex());
}

void frmPrice::CopyPriceToDesigner()
{
    const QModelIndexList selected = ListView1->selectionModel()->selectedRows();
    // With nothing selected, nothing is copied.
    if (selected.isEmpty())
        return;
    // Single selection leaves at most one selected row.
    const int row = selected.first().row();
    // The category comes from the model, so it is the one actually listed.
    const int part = m_prices.category();
    const QString corp = m_prices.manufacturer(row);
    const QString model = m_prices.modelName(row);
    const QString price = m_prices.price(row);
    DesignerModel &designer = DesignerWindow::model();
    // The three fields go into the designer row with the same category index.
    designer.setText(DesignerField::Corp, part, corp);
    designer.setText(DesignerField::Hardware, part, model);
    designer.setText(DesignerField::Price, part, price);
}
