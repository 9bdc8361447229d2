/*
 * Splits a price list into lines and their first five "|"-separated fields in one forward scan.
 * When SSE2 is available, eight UTF-16 characters are tested at a time, and a plain loop finishes
 * the remainder. Each call to next resumes at m_position and records the line's start for
 * fromLastLine. The views it fills point into the text the object was given, so that text must
 * outlive them.
 */
#include "app/pricelistlines.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

bool PriceListLines::next(Line &line)
{
    const qsizetype size = m_text.size();
    if (m_position >= size)
        return false;
    const char16_t *data = m_text.utf16();
    const qsizetype start = m_position;
    QStringView *const fields[] = {&line.corp, &line.model, &line.price, &line.category, &line.note};
    constexpr int FieldCount = 5;
    int field = 0; // the field being read, FieldCount once the note is complete
    qsizetype fieldStart = start;
    qsizetype end = -1;
    // Takes the "|" or CR at `i`; true when it ends the line.
    const auto take = [&](qsizetype i) {
        if (data[i] == u'\r') {
            end = i;
            return true;
        }
        // After five fields are taken, later bars are passed over, so the note ends at a sixth
        // field's "|" and the rest of the line is kept only in line.text.
        if (field < FieldCount) {
            *fields[field++] = QStringView(data + fieldStart, i - fieldStart);
            fieldStart = i + 1;
        }
        return false;
    };
    qsizetype i = start;
#ifdef __SSE2__
    // Eight characters at a time, every "|" and CR among them in order.
    const __m128i bar = _mm_set1_epi16(short(u'|'));
    const __m128i cr = _mm_set1_epi16(short(u'\r'));
    for (; end < 0 && size - i >= 8; i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        // movemask gives two bits per 16-bit character; masking with 0x5555 keeps one bit each, so
        // bit index / 2 is the character's offset (bit 6 is character 3).
        unsigned found = unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(chunk, bar), _mm_cmpeq_epi16(chunk, cr))))
            & 0x5555u; // one bit per character
        // found &= found - 1 clears the lowest set bit, so matches are taken left to right; a CR
        // sets end, which also stops the outer loop.
        for (; found != 0; found &= found - 1) {
            if (take(i + __builtin_ctz(found) / 2))
                break;
        }
    }
#endif
    // Handles the final fewer than eight characters, or the whole line when SSE2 is absent.
    for (; end < 0 && i < size; ++i) {
        if ((data[i] == u'|' || data[i] == u'\r') && take(i))
            break;
    }
    if (end < 0)
        end = size;
    // The field in progress ends at the line end; fields the line never reached become empty views
    // positioned at end.
    if (field < FieldCount)
        *fields[field++] = QStringView(data + fieldStart, end - fieldStart);
    for (; field < FieldCount; ++field)
        *fields[field] = QStringView(data + end, 0);

    line.text = QStringView(data + start, end - start);
    m_lineStart = start;
    m_position = end + 1;
    // m_position < size is tested first, so data[end] is never read past the text; only an LF
    // directly after the CR is swallowed.
    if (m_position < size && data[end] == u'\r' && data[m_position] == u'\n')
        ++m_position;
    return true;
}
