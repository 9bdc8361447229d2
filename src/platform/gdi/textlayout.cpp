/*
 * Turns a string and drawText format flags into TextLine values. Prefixes are stripped first, and
 * underlined positions are tracked as they go. The text then becomes one line, or is split at line
 * breaks and optionally word-wrapped using the caller's widthOf. Finally each line is measured
 * and, with an ellipsis flag, shortened. Underline positions are indices into each line's text,
 * shifted whenever text is sliced or cut.
 */
#include "platform/gdi/textlayout.h"

#include "platform/gdi/textformat.h"

namespace Gdi {
namespace {

const QString ellipsis = QStringLiteral("...");

// The text with the prefixes taken out, and where the underlined letters now stand.
TextLine withoutPrefixes(const QString &text)
{
    TextLine result;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] != u'&') {
            result.text.append(text[i]);
            continue;
        }
        // A trailing '&' has nothing to mark and is dropped.
        if (i + 1 >= text.size())
            break;
        ++i;
        // For "&&" the second '&' is kept as plain text; for "&x" the recorded index is x's place
        // in the stripped text, so "a&bc" gives "abc" with 1 underlined.
        if (text[i] != u'&')
            result.underlined.append(int(result.text.size()));
        result.text.append(text[i]);
    }
    return result;
}

TextLine slice(const TextLine &source, int from, int to)
{
    TextLine line;
    line.text = source.text.mid(from, to - from);
    // Only underlines inside [from, to) survive, rebased to the slice's start.
    for (int index : source.underlined) {
        if (index >= from && index < to)
            line.underlined.append(index - from);
    }
    return line;
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == QChar(0x3000); }
bool isWide(QChar c) { return isWideCharacter(c); }

// The paragraph [from, to) of `source` broken into lines no wider than `available` where it can.
void wrap(const TextLine &source, int from, int to, int available,
          const std::function<int(const QString &)> &widthOf, QList<TextLine> &lines)
{
    int start = from;
    while (true) {
        // The longest run from `start` that fits and ends at a break opportunity.
        int end = -1;     // end of the visible part of the best line so far
        int resume = to;  // where the next line starts after it
        int i = start;
        while (i < to) {
            // One unit: a wide character, or a word with the blanks that follow it.
            int wordEnd = i;
            if (isWide(source.text[i]))
                wordEnd = i + 1;
            else
                while (wordEnd < to && !isBlank(source.text[wordEnd]) && !isWide(source.text[wordEnd]))
                    ++wordEnd;
            int blanksEnd = wordEnd;
            while (blanksEnd < to && isBlank(source.text[blanksEnd]))
                ++blanksEnd;
            // A unit that starts with blanks counts those blanks as visible. Otherwise the
            // trailing blanks are left out of the measured width and the line, though resume still
            // skips past them.
            const int visibleEnd = wordEnd == i ? blanksEnd : wordEnd;
            // The first unit of a line is always taken, so a word wider than available gets its
            // own line and the loop always advances. Each later unit is measured together with
            // everything from start.
            if (end >= 0 && widthOf(source.text.mid(start, visibleEnd - start)) > available)
                break;
            end = visibleEnd;
            resume = blanksEnd;
            i = blanksEnd;
        }
        // Reached only when start equals to, because a non-empty range always yields at least one
        // unit.
        if (end < 0) // an empty paragraph
            end = resume = to;
        lines.append(slice(source, start, end));
        // When the last unit ended in blanks, resume reaches to and those blanks produce no extra
        // line.
        if (resume >= to)
            return;
        start = resume;
    }
}

void shortenWithEllipsis(TextLine &line, int available, const std::function<int(const QString &)> &widthOf)
{
    if (line.width <= available)
        return;
    int keep = int(line.text.size());
    // Characters are dropped from the end until the kept prefix plus "..." fits; if nothing fits,
    // keep reaches 0 and the line is "..." alone.
    while (keep > 0 && widthOf(line.text.left(keep) + ellipsis) > available)
        --keep;
    line.text = line.text.left(keep) + ellipsis;
    // Underlines on removed characters are discarded; the ones kept keep their indices.
    line.underlined.removeIf([keep](int index) { return index >= keep; });
    line.width = widthOf(line.text);
}

} // namespace

bool isWideCharacter(QChar c)
{
    // Works on single UTF-16 code units, so a character written as a surrogate pair is never
    // reported wide.
    const char16_t u = c.unicode();
    return (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) || (u >= 0xAC00 && u <= 0xD7A3)
        || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60)
        || (u >= 0xFFE0 && u <= 0xFFE6);
}

QList<TextLine> layoutText(const QString &text, unsigned format, int availableWidth,
                           const std::function<int(const QString &)> &widthOf)
{
    TextLine source;
    if (format & TextFormat::NoPrefix)
        source.text = text;
    else
        source = withoutPrefixes(text);

    QList<TextLine> lines;
    // An empty text after prefix removal gives no lines at all, not one empty line.
    if (source.text.isEmpty())
        return lines;
    if (format & TextFormat::SingleLine) {
        TextLine line;
        for (int i = 0; i < source.text.size(); ++i) {
            if (source.text[i] == u'\r' || source.text[i] == u'\n')
                continue;
            // Line-break characters are skipped, so underline indices are re-mapped onto the
            // shortened text.
            if (source.underlined.contains(i))
                line.underlined.append(int(line.text.size()));
            line.text.append(source.text[i]);
        }
        lines.append(line);
    } else {
        int from = 0;
        while (from <= source.text.size()) {
            int to = from;
            while (to < source.text.size() && source.text[to] != u'\r' && source.text[to] != u'\n')
                ++to;
            if (format & TextFormat::WordBreak)
                wrap(source, from, to, availableWidth, widthOf, lines);
            else
                lines.append(slice(source, from, to));
            if (to >= source.text.size())
                break;
            from = to + 1;
            // CR followed by LF counts as one break, and a lone CR or LF is one break each, so
            // "a\r\n\nb" gives "a", "" and "b".
            if (source.text[to] == u'\r' && from < source.text.size() && source.text[from] == u'\n')
                ++from;
            // A break at the very end opens no empty last line, so "a\n" gives one line.
            if (from == source.text.size())
                break;
        }
    }
    for (TextLine &line : lines) {
        line.width = widthOf(line.text);
        // Width is measured before shortening, and lines that already fit are left untouched; both
        // ellipsis flags behave the same.
        if (format & (TextFormat::EndEllipsis | TextFormat::WordEllipsis))
            shortenWithEllipsis(line, availableWidth, widthOf);
    }
    return lines;
}

} // namespace Gdi
