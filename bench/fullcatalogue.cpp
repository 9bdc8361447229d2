/*
 * Writes a full-capacity catalogue to disk: each category adds one '|'-joined line of its
 * manufacturer names to corp.nte and, for each manufacturer, one price line per model to
 * price.nte, holding manufacturer, model, price, category name and note. Lines are joined with CR
 * LF.
 */
#include "fullcatalogue.h"

#include "app/catalog.h"
#include "platform/textfile.h"

#include <QDir>
#include <QStringList>

namespace FullCatalogue {
namespace {

// A name is the category's stem followed by the manufacturer index, so names never repeat; part
// must index the 20 stems.
QString corpName(int part, int corp)
{
    static const QStringList stems = {
        QStringLiteral("英特尔"), QStringLiteral("华硕"), QStringLiteral("技嘉"),
        QStringLiteral("金士顿"), QStringLiteral("西部数据"), QStringLiteral("七彩虹"),
        QStringLiteral("戴尔"), QStringLiteral("创新"), QStringLiteral("漫步者"),
        QStringLiteral("航嘉"), QStringLiteral("先锋"), QStringLiteral("闪迪"),
        QStringLiteral("罗技"), QStringLiteral("雷柏"), QStringLiteral("TP-LINK"),
        QStringLiteral("华为"), QStringLiteral("惠普"), QStringLiteral("佳能"),
        QStringLiteral("尼康"), QStringLiteral("索尼"),
    };
    return stems[part] + QString::number(corp);
}

} // namespace

int write(const QString &folder)
{
    QStringList corpLines;
    QStringList priceLines;
    for (int part = 0; part < PartCount; ++part) {
        QStringList names;
        for (int corp = 0; corp < CatalogCorpCount; ++corp) {
            names << corpName(part, corp);
            for (int model = 0; model < CatalogModelCount; ++model) {
                // Both %3 placeholders take the model number; price for part 1, corp 2, model 3 is
                // 100 + 8124 % 30000 = 8224.
                priceLines << QStringLiteral("%1|型号 %2-%3 旗舰版|%4|%5|盒装，三年质保，%3")
                                  .arg(names.last())
                                  .arg(corp)
                                  .arg(model)
                                  .arg(100 + (part * 7919 + corp * 101 + model) % 30000)
                                  .arg(PartNames()[part]);
            }
        }
        corpLines << names.join(QLatin1Char('|'));
    }
    // The price list ends with the empty line the editors write.
    const QDir dir(folder);
    // Short-circuits, so price.nte is not written when corp.nte fails.
    if (!TextFile::writeWhole(dir.filePath(QStringLiteral("corp.nte")), corpLines.join(QStringLiteral("\r\n")))
        || !TextFile::writeWhole(dir.filePath(QStringLiteral("price.nte")),
                                 priceLines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")))
        return -1;
    return int(priceLines.size());
}

} // namespace FullCatalogue
