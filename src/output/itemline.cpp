/*
 * Lays out the item lines of the text reports. ColumnCounter encodes each character with the
 * program's text-file encoder and counts its columns, padding turns a name's width into blanks up
 * to column 40, and build joins the fields, padding and price part.
 */
#include "output/itemline.h"

#include "app/leadingnumber.h"
#include "app/signednumbertext.h"
#include "output/reportparts.h"
#include "platform/textfile.h"

namespace ItemLine {

ColumnCounter::ColumnCounter() : m_encoder(TextFile::encoder()) {}

bool ColumnCounter::isWide(QChar c)
{
    if (c.isSurrogate())
        return false;
    char bytes[8];
    Q_ASSERT(m_encoder.requiredSpace(1) <= qsizetype(sizeof bytes));
    // appendToBuffer returns the end of what it wrote, so the difference from the buffer start is
    // the byte count of the character.
    const qsizetype size = m_encoder.appendToBuffer(bytes, QStringView(&c, 1)) - bytes;
    if (size == 2)
        return true; // lead byte × 256 + trail byte − 65536 is always negative
    if (size != 1)
        return false;
    const int value = static_cast<unsigned char>(bytes[0]);
    if (value == '?' && c != QLatin1Char('?'))
        return false; // not in the code page: counts as "?"
    return value > 127 || value < 20;
}

int ColumnCounter::displayWidth(QStringView text)
{
    int width = 0;
    for (const QChar c : text)
        width += isWide(c) ? 2 : 1;
    return width;
}

int padding(QStringView name, ColumnCounter &columns)
{
    // For example, "CPU：Intel i5" is 12 units with a wide full-width colon, so its width is 13 and
    // it gets 27 blanks; a name 40 or more wide still gets one.
    return std::max(1, 40 - columns.displayWidth(name));
}

QString PadItemName(const QString &name, ColumnCounter &columns)
{
    return name + QString(padding(name, columns), QLatin1Char(' '));
}

QString pricePart(const QString &priceText)
{
    const double value = LeadingNumber(priceText);
    return value == 0 ? QString() : SignedNumberText(value) + QStringLiteral("元");
}

QString build(int row, const PartRow &part, ColumnCounter &columns, bool htmlEscapeFields)
{
    const auto field = [htmlEscapeFields](const QString &text) {
        return htmlEscapeFields ? text.toHtmlEscaped() : text;
    };
    const QString label = ReportParts::partLabel(row);
    const QString name = label + part.corp + QLatin1Char(' ') + part.hardware;
    // The three blanks follow the quantity even when pricePart is empty, so a row without a price
    // ends in blanks.
    return label + field(part.corp) + QLatin1Char(' ') + field(part.hardware)
        + QString(padding(name, columns), QLatin1Char(' ')) + field(part.number) + QStringLiteral("   ")
        + pricePart(part.price);
}

} // namespace ItemLine
