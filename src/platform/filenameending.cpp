/*
 * Adds a file ending unless it is already there: "a" with "vqc" gives "a.vqc", and "A.VQC" stays.
 */
#include "platform/filenameending.h"

QString NameWithEnding(const QString &path, const QString &ending)
{
    if (ending.isEmpty() || path.isEmpty())
        return path;
    const QString dotted = QLatin1Char('.') + ending;
    return path.endsWith(dotted, Qt::CaseInsensitive) ? path : path + dotted;
}
