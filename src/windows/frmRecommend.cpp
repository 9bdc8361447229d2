#include "windows/frmRecommend.h"

#include "controls/button/commandbutton.h"
#include "controls/button/skinbutton.h"
#include "platform/cuttexttip.h"
#include "platform/fontdescription.h"
#include "platform/programdir.h"
#include "platform/twips.h"
#include "windows/recommendlist.h"
#include "windows/titlebanner.h"

#include <QHeaderView>
#include <QTreeWidget>

frmRecommend::frmRecommend(QWidget *parent)
    : ToolDialog(QStringLiteral("Velquin V7 推荐硬件"), 6765, 4920, parent)
{
    setObjectName(QStringLiteral("frmRecommend"));

    auto *title = new TitleBanner(QStringLiteral("推荐硬件"), this);
    title->setGeometry(Twips::rect(0, 0, 6765, 720));

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setAccessibleName(QStringLiteral("推荐硬件列表"));
    ListView1->setRootIsDecorated(false);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setHeaderLabels({QStringLiteral("项目"), QStringLiteral("产品"), QStringLiteral("价格")});
    ListView1->setItemDelegate(new CutTextTipDelegate(ListView1)); // a text a column cuts shows whole
    ListView1->setGeometry(Twips::rect(240, 900, 6285, 3180));
    QHeaderView *header = ListView1->header();
    header->setStretchLastSection(false);
    header->resizeSection(0, Twips::toPixels(1600));
    header->setSectionResizeMode(1, QHeaderView::Stretch); // long product names
    header->resizeSection(2, Twips::toPixels(900));

    cmdExit = placeCommandButton(this, {QStringLiteral("cmdExit"), QStringLiteral("关闭"), FontDescription{},
                                        QRect(5310, 4260, 1215, 435), QString()});
    connect(cmdExit, &skinButton::Click, this, &QWidget::close);

    // The window's load: the table as the file holds it now.
    for (const RecommendRow &row : ReadRecommendList(ProgramDir::file(QStringLiteral("recommend.nte"))))
        new QTreeWidgetItem(ListView1, {row.item, row.product, row.price});
    // The items are read whole: their column widens to the longest, up to half the list, so that
    // the products keep the rest.
    ListView1->resizeColumnToContents(0);
    header->resizeSection(0, qBound(Twips::toPixels(1600), header->sectionSize(0),
                                    ListView1->contentsRect().width() / 2));
}
