// Times filling the price viewer's list for a full category against filling a plain
// QStandardItemModel with the same texts.
//
// A full-capacity catalogue (51 manufacturers x 101 models in every category) is built in memory.
// The viewer lists the 50 manufacturer positions with cells of their own, 5,050 models, in a
// QTreeView over its own table model. Repeated, to a stable median:
//   viewer: choosing a category in the viewer's model (PriceTableModel::showCategory), alternating
//           between two full categories so that every round rebuilds the list;
//   plain:  a QStandardItemModel given the same rows' four texts item by item, set on a QTreeView.
// The last line printed is "price-viewer-fill-ratio: R" with R = viewer / plain.

#include "measures.h"
#include "windows/pricetablemodel.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTreeView>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int Rounds = 21;

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    CorpNameTable corpNames;
    auto catalog = std::make_unique<PriceCatalogTable>();
    for (int part = 0; part < PartCount; ++part) {
        QStringList names;
        for (int corp = 0; corp < CatalogCorpCount; ++corp) {
            names << QStringLiteral("厂商%1-%2").arg(part).arg(corp);
            for (int model = 0; model < CatalogModelCount; ++model) {
                catalog->append(part, corp,
                                {QStringLiteral("型号 %1-%2 旗舰版").arg(corp).arg(model),
                                 qint16(100 + (part * 7919 + corp * 101 + model) % 30000),
                                 QStringLiteral("盒装，三年质保，%1").arg(model)});
            }
        }
        corpNames[part] = names;
    }

    PriceTableModel viewerModel(corpNames, *catalog);
    QTreeView viewerList;
    viewerList.setUniformRowHeights(true);
    viewerList.setModel(&viewerModel);
    QTreeView plainList;
    plainList.setUniformRowHeights(true);

    std::vector<double> viewerTimes;
    std::vector<double> plainTimes;
    int rows = 0;
    for (int round = 0; round < Rounds; ++round) {
        const int part = round % 2;
        {
            const double start = threadMilliseconds();
            viewerModel.showCategory(part);
            viewerTimes.push_back(threadMilliseconds() - start);
            rows = viewerModel.rowCount();
        }
        {
            const double start = threadMilliseconds();
            auto plain = std::make_unique<QStandardItemModel>(0, PriceTableModel::ColumnCount);
            for (int row = 0; row < rows; ++row) {
                plain->appendRow({new QStandardItem(viewerModel.manufacturer(row)),
                                  new QStandardItem(viewerModel.modelName(row)),
                                  new QStandardItem(viewerModel.price(row)),
                                  new QStandardItem(viewerModel.note(row))});
            }
            plainList.setModel(plain.get());
            plainTimes.push_back(threadMilliseconds() - start);
            plainList.setModel(nullptr);
        }
    }

    const double viewer = median(viewerTimes);
    const double plain = median(plainTimes);
    std::printf("rows listed for a full category: %d (of %d models; cell 50 is not listed)\n", rows,
                CatalogCorpCount * CatalogModelCount);
    std::printf("viewer (median of %d, processor time): %.3f ms\n", Rounds, viewer);
    std::printf("plain QStandardItemModel (median of %d, processor time): %.3f ms\n", Rounds, plain);
    std::printf("price-viewer-fill-ratio: %.3f\n", viewer / plain);
    return rows == OtherCorpIndex * CatalogModelCount ? 0 : 1;
}
