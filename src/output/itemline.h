#pragma once

#include "app/configuration.h"

#include <QString>
#include <QStringEncoder>
#include <QStringView>

// The line of one used row in the text, forum and blog reports: the name (part label, manufacturer,
// a blank, model) padded to column 40, the quantity as typed, three blanks and the price part.
namespace ItemLine {

// Counts the columns texts take in the system code page: one per UTF-16 unit, plus one for each
// wide character. A character is wide when its GBK value, read as a signed 16-bit number, is above
// 127 or below 20: every double-byte character, single bytes 128..255 and control characters
// 0..19. A character GBK cannot hold, and each half of a surrogate pair, counts as "?" (narrow).
// It keeps one encoder for every text it measures: a report makes one for all of its lines.
class ColumnCounter {
public:
    ColumnCounter();
    int displayWidth(QStringView text);

private:
    bool isWide(QChar c);

    QStringEncoder m_encoder;
};

// The blanks that follow a name: 40 - width, at least one.
int padding(QStringView name, ColumnCounter &columns);

// The name followed by its padding.
QString PadItemName(const QString &name, ColumnCounter &columns);

// SignedNumberText of the unit price's leading number followed by "元"; empty when that is 0.
QString pricePart(const QString &priceText);

// The whole line without its line end. With `htmlEscapeFields` the manufacturer, model and
// quantity go in HTML-escaped (the padding still follows the text as typed).
QString build(int row, const PartRow &part, ColumnCounter &columns, bool htmlEscapeFields = false);

} // namespace ItemLine
