#include "output/itemline.h"

#include "app/leadingnumber.h"
#include "app/signednumbertext.h"
#include "output/reportparts.h"
#include "platform/textfile.h"

namespace ItemLine {
namespace {

bool isWide(QChar c)
{
    if (c.isSurrogate())
        return false;
    const QByteArray bytes = TextFile::encode(QStringView(&c, 1));
    if (bytes.size() == 2)
        return true; // lead byte × 256 + trail byte − 65536 is always negative
    if (bytes.size() != 1)
        return false;
    const int value = static_cast<unsigned char>(bytes.at(0));
    if (value == '?' && c != QLatin1Char('?'))
        return false; // not in the code page: counts as "?"
    return value > 127 || value < 20;
}

} // namespace

int DisplayWidth(QStringView text)
{
    int width = 0;
    for (const QChar c : text)
        width += isWide(c) ? 2 : 1;
    return width;
}

int Padding(QStringView name)
{
    return std::max(1, 40 - DisplayWidth(name));
}

QString PadItemName(const QString &name)
{
    return name + QString(Padding(name), QLatin1Char(' '));
}

QString PricePart(const QString &priceText)
{
    const double value = LeadingNumber(priceText);
    return value == 0 ? QString() : SignedNumberText(value) + QStringLiteral("元");
}

QString Build(int row, const PartRow &part, bool htmlEscapeFields)
{
    const auto field = [htmlEscapeFields](const QString &text) {
        return htmlEscapeFields ? text.toHtmlEscaped() : text;
    };
    const QString label = ReportParts::PartLabel(row);
    const QString name = label + part.corp + QLatin1Char(' ') + part.hardware;
    return label + field(part.corp) + QLatin1Char(' ') + field(part.hardware)
        + QString(Padding(name), QLatin1Char(' ')) + field(part.number) + QStringLiteral("   ")
        + PricePart(part.price);
}

} // namespace ItemLine
