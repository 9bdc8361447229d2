/*
 * Builds the field functions on FieldReader, which is at its end from the start for an empty text.
 */
#include "app/getfield.h"

FieldReader::FieldReader(QStringView separator, QStringView text)
    : m_separator(separator), m_text(text), m_atEnd(text.isEmpty())
{
}

QStringView GetFieldView(QStringView separator, QStringView text, int n)
{
    if (n < 1)
        return {};
    FieldReader reader(separator, text);
    // If the fields run out early, the reader stays at its end, so the last next() returns the
    // empty view for a field that does not exist.
    for (int field = 1; field < n && !reader.atEnd(); ++field)
        reader.next();
    return reader.next();
}

QString GetField(const QString &separator, const QString &text, int n)
{
    return GetFieldView(separator, text, n).toString();
}
