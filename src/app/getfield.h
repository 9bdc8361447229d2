#pragma once

#include <QString>
#include <QStringView>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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
        // Fields are short, so this beats the general search: eight characters at a time, then
        // one by one.
        const char16_t c = m_separator.front().unicode();
        const char16_t *data = m_text.utf16();
        const qsizetype size = m_text.size();
        qsizetype i = m_position;
#ifdef __SSE2__
        const __m128i wanted = _mm_set1_epi16(short(c));
        for (; size - i >= 8; i += 8) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
            if (const int mask = _mm_movemask_epi8(_mm_cmpeq_epi16(chunk, wanted)))
                return i + __builtin_ctz(unsigned(mask)) / 2;
        }
#endif
        for (; i < size; ++i) {
            if (data[i] == c)
                return i;
        }
        return -1;
    }

    QStringView m_separator;
    QStringView m_text;
    qsizetype m_position = 0;
    bool m_atEnd;
};
