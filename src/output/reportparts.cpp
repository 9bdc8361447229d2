/*
 * Supplies the pieces that the text and web reports share: the rule line, the part labels, the
 * used-row test and the table of the five party lines.
 */
#include "output/reportparts.h"

namespace ReportParts {

QString ruleLine()
{
    return QString(56, QLatin1Char('-'));
}

QString partLabel(int row)
{
    return PartNames().at(row) + QStringLiteral("：");
}

bool isUsedRow(const PartRow &row)
{
    return !row.corp.isEmpty() || !row.hardware.isEmpty() || !row.price.isEmpty();
}

const std::array<PartyLine, 5> &partyLines()
{
    // The table is built once, on the first call; each entry keeps a member pointer, so reports
    // read the matching field with configuration.*field.
    static const std::array<PartyLine, 5> lines = [] {
        const auto line = [](QString Configuration::*field, const QString &caption) {
            // For the notes caption "备注：" the text label is "备注： " and the row head is
            // "<tr><td>备注：</td><td colspan=5>", whose colspan covers the five cells after the
            // caption.
            return PartyLine{field, caption + QStringLiteral(" "),
                             QStringLiteral("<tr><td>") + caption + QStringLiteral("</td><td colspan=5>")};
        };
        return std::array<PartyLine, 5>{
            line(&Configuration::sellName, QStringLiteral("经销商名称：")),
            line(&Configuration::sellerPhone, QStringLiteral("经销商电话：")),
            line(&Configuration::ownName, QStringLiteral("客户名称：")),
            line(&Configuration::ownPhone, QStringLiteral("客户电话：")),
            line(&Configuration::about, QStringLiteral("备注：")),
        };
    }();
    return lines;
}

} // namespace ReportParts
