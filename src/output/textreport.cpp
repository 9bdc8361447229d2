/*
 * Builds the plain-text report from the shared report parts and the item lines, with one
 * ColumnCounter for every item line.
 */
#include "output/textreport.h"

#include "output/itemline.h"
#include "output/reportparts.h"

QString TextReport(const Configuration &configuration, const QString &totalText)
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = ReportParts::ruleLine() + crlf;
    ItemLine::ColumnCounter columns;
    for (int row = 0; row < PartCount; ++row) {
        if (ReportParts::isUsedRow(configuration.rows[row]))
            text += ItemLine::build(row, configuration.rows[row], columns) + crlf;
    }
    text += QStringLiteral("总计： ") + totalText + crlf;
    text += ReportParts::ruleLine() + crlf;
    for (const ReportParts::PartyLine &line : ReportParts::partyLines()) {
        // Party values are read through the member pointers of partyLines, in its order, and
        // written unescaped, as typed.
        const QString &value = configuration.*line.field;
        if (!value.isEmpty())
            text += line.label + value + crlf;
    }
    return text;
}
