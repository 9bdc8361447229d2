/*
 * Turns the stops recorded while reading price lists into Chinese start-up messages, with one
 * paragraph per stop and a blank line between paragraphs. why supplies the reason clause for a
 * stop that has a line. An Unreadable stop gets a paragraph built on FileNotReadText instead.
 */
#include "app/priceliststop.h"

#include "platform/filenotread.h"

namespace {

// Unreadable gives an empty text here; PriceListStopMessage handles that reason itself and never
// asks.
QString why(const PriceListStop &stop)
{
    switch (stop.reason) {
    case PriceListStop::Reason::EmptyLine:
        return QStringLiteral("这一行是空行");
    case PriceListStop::Reason::NoManufacturers:
        return QStringLiteral("corp.nte 中没有“%1”类别的品牌行").arg(stop.field);
    case PriceListStop::Reason::CorpBeyondCells:
        return QStringLiteral("品牌“%1”在 corp.nte 中排在第 51 位之后").arg(stop.field);
    case PriceListStop::Reason::CellFull:
        return QStringLiteral("品牌“%1”在这一类别中已有 101 个型号").arg(stop.field);
    case PriceListStop::Reason::BadPrice:
        return QStringLiteral("价格“%1”不是 -32768 到 32767 之间的整数").arg(stop.field);
    case PriceListStop::Reason::Unreadable:
        break;
    }
    return {};
}

} // namespace

QString PriceListStopMessage(const QList<PriceListStop> &stops)
{
    QStringList paragraphs;
    for (const PriceListStop &stop : stops) {
        // Line, reason and count mean nothing for a file that could not be read, so this paragraph
        // names only the file.
        if (stop.reason == PriceListStop::Reason::Unreadable) {
            paragraphs << FileNotReadText(QStringLiteral("价格表"), stop.file)
                    + QStringLiteral("，其中的型号都没有读入，不会出现在列表中。");
            continue;
        }
        // The multi-argument arg fills %1..%4 in one pass, so a file name containing "%2" is not
        // substituted again.
        paragraphs << QStringLiteral("价格表 %1 读到第 %2 行停止：%3。从这一行起共有 %4 行没有读入，这些型号不会出现在列表中。")
                          .arg(stop.file, QString::number(stop.line), why(stop), QString::number(stop.linesNotRead));
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}

QString UnreadableCorpNamesMessage(const QString &corpNamesPath, const QList<PriceListStop> &stops)
{
    // Works on a copy, so the caller's list is unchanged; the stops removed are those the
    // unreadable corp.nte itself caused.
    QList<PriceListStop> others = stops;
    others.removeIf([](const PriceListStop &stop) { return stop.reason == PriceListStop::Reason::NoManufacturers; });
    QStringList paragraphs{FileNotReadText(QStringLiteral("品牌表"), corpNamesPath)
                           + QStringLiteral("，各类配件都没有品牌，价格表中的型号都没有读入，不会出现在列表中。")};
    // When every stop was a missing-manufacturer stop, only the corp.nte paragraph remains.
    if (!others.isEmpty())
        paragraphs << PriceListStopMessage(others);
    return paragraphs.join(QStringLiteral("\n\n"));
}
