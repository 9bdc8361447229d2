/*
 * Turns the lines of the recommendation file into rows: the file is read through TextFile within
 * the data-file size limit, and each non-empty line is split on "|" into its first three fields.
 */
#include "windows/recommendlist.h"

#include "app/datafilesize.h"
#include "app/getfield.h"
#include "platform/textfile.h"

QList<RecommendRow> ParseRecommendList(const QStringList &lines)
{
    QList<RecommendRow> rows;
    for (const QString &line : lines) {
        if (line.isEmpty())
            continue;
        FieldReader fields(u"|", line);
        RecommendRow row;
        // Fields past the third are never read.
        row.item = fields.next().toString();
        row.product = fields.next().toString();
        row.price = fields.next().toString();
        rows.append(row);
    }
    return rows;
}

QList<RecommendRow> ReadRecommendList(const QString &path)
{
    // A file that cannot be read gives an empty list, the same as an empty file.
    return ParseRecommendList(TextFile::readLines(path, DataFileSizeLimit).value_or(QStringList()));
}
