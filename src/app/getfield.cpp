#include "app/getfield.h"

QStringView GetFieldView(QStringView separator, QStringView text, int n)
{
    if (n < 1 || text.isEmpty())
        return {};
    if (separator.isEmpty())
        return n == 1 ? text : QStringView();
    qsizetype start = 0;
    for (int field = 1; field < n; ++field) {
        const qsizetype next = text.indexOf(separator, start);
        if (next < 0)
            return {};
        start = next + separator.size();
    }
    const qsizetype end = text.indexOf(separator, start);
    return end < 0 ? text.mid(start) : text.mid(start, end - start);
}

QString GetField(const QString &separator, const QString &text, int n)
{
    return GetFieldView(separator, text, n).toString();
}
