/*
 * Rewrites one field so it can sit inside a pipe-separated catalogue line without splitting the
 * field or the line.
 */
#include "settings/catalogfieldtext.h"

#include <QRegularExpression>

QString CatalogFieldText(const QString &text)
{
    // CR LF comes first in the alternation, so the pair becomes one blank rather than two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QString result = text;
    result.replace(QLatin1Char('|'), QChar(0xFF5C));
    if (result.contains(QLatin1Char('\r')) || result.contains(QLatin1Char('\n')))
        result.replace(lineBreak, QStringLiteral(" "));
    return result;
}
