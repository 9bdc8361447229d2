/*
 * Appends table rows to the lines of the report head and closes the page. The head must already
 * have opened the table, since nothing here writes "<table>". Rows carry no line ends, so all of
 * them follow the head's last CR LF.
 */
#include "output/htmlreport.h"

#include "output/reportparts.h"

QString HtmlReport(const Configuration &configuration, const QStringList &headLines)
{
    QString html;
    for (const QString &line : headLines)
        html += line + QStringLiteral("\r\n");
    const auto cell = [](const QString &text) {
        return QStringLiteral("<td>") + text + QStringLiteral("</td>");
    };
    for (int row = 0; row < PartCount; ++row) {
        const PartRow &part = configuration.rows[row];
        if (!ReportParts::isUsedRow(part))
            continue;
        // Only the label goes in unescaped, so a model typed as "A<B" becomes "A&lt;B" in its
        // cell.
        html += QStringLiteral("<tr>") + cell(ReportParts::partLabel(row)) + cell(part.corp.toHtmlEscaped())
            + cell(part.hardware.toHtmlEscaped()) + cell(part.matter.toHtmlEscaped())
            + cell(part.number.toHtmlEscaped()) + cell(part.price.toHtmlEscaped()) + QStringLiteral("</tr>");
    }
    html += QStringLiteral("<tr>");
    for (const ReportParts::PartyLine &line : ReportParts::partyLines()) {
        const QString &value = configuration.*line.field;
        if (!value.isEmpty())
            html += line.rowHead + value.toHtmlEscaped() + QStringLiteral("</td></tr>");
    }
    return html + QStringLiteral("</table></body></html>");
}
