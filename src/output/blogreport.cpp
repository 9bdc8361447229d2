/*
 * Builds the blog fragment first, then escapes the whole fragment once.
 */
#include "output/blogreport.h"

#include "output/itemline.h"
#include "output/reportparts.h"

QString BlogReport(const Configuration &configuration, const QString &totalText)
{
    const QString br = QStringLiteral("<br>");
    QString html = QStringLiteral("<font face=\"宋体\">") + ReportParts::ruleLine() + br;
    // One ColumnCounter is shared by every used row, in row order.
    ItemLine::ColumnCounter columns;
    for (int row = 0; row < PartCount; ++row) {
        if (ReportParts::isUsedRow(configuration.rows[row]))
            html += ItemLine::build(row, configuration.rows[row], columns, true) + br;
    }
    html += QStringLiteral("总计： ") + totalText.toHtmlEscaped() + br;
    html += ReportParts::ruleLine() + br;
    const auto &lines = ReportParts::partyLines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // An empty party value is skipped together with its label.
        const QString &value = configuration.*lines[i].field;
        if (value.isEmpty())
            continue;
        html += lines[i].label + value.toHtmlEscaped();
        // The <br> depends on the line's place in partyLines, not on whether the later values are
        // empty. When the last values are empty, a <br> still ends the fragment.
        if (i + 1 < lines.size())
            html += br;
    }
    html += QStringLiteral("</font>");
    // "&" first, so that the entities made here and those already in the fragment survive.
    return html.replace(QLatin1Char('&'), QStringLiteral("&amp;"))
        .replace(QLatin1Char('<'), QStringLiteral("&lt;"))
        .replace(QLatin1Char('>'), QStringLiteral("&gt;"));
}
