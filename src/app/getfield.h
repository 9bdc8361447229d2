#pragma once

#include <QString>
#include <QStringView>

// Field n, counted from 1, of `text` split at every occurrence of `separator`. Consecutive
// separators give empty fields, a text without the separator is one field and the empty text has
// no fields. When there is no field n (n below 1 or beyond the last field) the result is the empty
// text; an empty separator leaves the whole text as its one field. Never fails.
QString GetField(const QString &separator, const QString &text, int n);

// The same field, as a view into `text` (no copy).
QStringView GetFieldView(QStringView separator, QStringView text, int n);

// The fields of a text one after the other, as GetField counts them, in one pass: for a reader
// that needs several fields of the same line.
class FieldReader {
public:
    FieldReader(QStringView separator, QStringView text);

    // The next field, or the empty view when every field has been read.
    QStringView next()
    {
        if (m_atEnd)
            return {};
        const qsizetype end = findSeparator();
        if (end < 0) {
            m_atEnd = true;
            return m_text.sliced(m_position);
        }
        const QStringView field = m_text.sliced(m_position, end - m_position);
        m_position = end + m_separator.size();
        return field;
    }

    // Whether every field has been read (at once for the empty text).
    bool atEnd() const { return m_atEnd; }

private:
    qsizetype findSeparator() const
    {
        if (m_separator.size() != 1)
            return m_separator.isEmpty() ? -1 : m_text.indexOf(m_separator, m_position);
        // Fields are short: a plain scan beats the general search.
        const QChar separator = m_separator.front();
        for (qsizetype i = m_position; i < m_text.size(); ++i) {
            if (m_text[i] == separator)
                return i;
        }
        return -1;
    }

    QStringView m_separator;
    QStringView m_text;
    qsizetype m_position = 0;
    bool m_atEnd;
};
