// Times the text report of a full configuration (all 20 rows used, Chinese manufacturer and model
// names, dealer, customer and notes) against the floor of building the same text with one GBK
// encoder: each item name encoded once by an encoder kept for the whole report, its width the
// number of bytes that gives (every character of these names is one or two bytes, none of them
// a single byte above 127 or below 20).
//
// Both run in this process, in processor time of its thread; each sample builds the report 200
// times, and the rounds pair a report sample with a floor sample, alternating which goes first.
// The figure is the median over the rounds of report / floor. The last line printed is
// "textreport-ratio: R".

#include "output/itemline.h"
#include "output/reportparts.h"
#include "output/textreport.h"

#include "measures.h"

#include <QStringEncoder>


#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Rounds = 21;
constexpr int Builds = 200;

Configuration fullConfiguration()
{
    Configuration configuration;
    for (int row = 0; row < PartCount; ++row) {
        PartRow &part = configuration.rows[row];
        part.corp = QStringLiteral("华硕电脑%1").arg(row);
        part.hardware = QStringLiteral("至尊版 型号%1 旗舰").arg(row * 37);
        part.matter = QStringLiteral("一年");
        part.number = QStringLiteral("1");
        part.price = QString::number(100 + row * 53);
    }
    configuration.sellName = QStringLiteral("新世纪电脑城");
    configuration.sellerPhone = QStringLiteral("010-12345678");
    configuration.ownName = QStringLiteral("张先生");
    configuration.ownPhone = QStringLiteral("13800000000");
    configuration.about = QStringLiteral("整机三年保修\r\n送货上门");
    return configuration;
}

QString floorReport(const Configuration &configuration, const QString &totalText)
{
    QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    const QString crlf = QStringLiteral("\r\n");
    QString text = ReportParts::ruleLine() + crlf;
    for (int row = 0; row < PartCount; ++row) {
        const PartRow &part = configuration.rows[row];
        const QString name = ReportParts::partLabel(row) + part.corp + QLatin1Char(' ') + part.hardware;
        const int width = int(QByteArray(encoder.encode(name)).size());
        text += name + QString(std::max(1, 40 - width), QLatin1Char(' ')) + part.number + QStringLiteral("   ")
            + ItemLine::pricePart(part.price) + crlf;
    }
    text += QStringLiteral("总计： ") + totalText + crlf;
    text += ReportParts::ruleLine() + crlf;
    for (const ReportParts::PartyLine &line : ReportParts::partyLines())
        text += line.label + configuration.*line.field + crlf;
    return text;
}

template <typename Build>
double sample(Build build)
{
    qsizetype sink = 0;
    const double start = threadMilliseconds();
    for (int i = 0; i < Builds; ++i)
        sink += build().size();
    const double elapsed = threadMilliseconds() - start;
    if (sink == 0)
        std::printf("empty\n");
    return elapsed;
}

} // namespace

int main()
{
    const Configuration configuration = fullConfiguration();
    const QString total = QStringLiteral(" 11070元");
    const QString report = TextReport(configuration, total);
    if (report != floorReport(configuration, total)) {
        std::fprintf(stderr, "the floor does not build the same text\n");
        return 1;
    }
    const auto reportBuild = [&] { return TextReport(configuration, total); };
    const auto floorBuild = [&] { return floorReport(configuration, total); };
    std::vector<double> reports, floors, ratios;
    for (int round = 0; round < Rounds; ++round) {
        double r = 0, f = 0;
        if (round % 2 == 0) {
            r = sample(reportBuild);
            f = sample(floorBuild);
        } else {
            f = sample(floorBuild);
            r = sample(reportBuild);
        }
        reports.push_back(r);
        floors.push_back(f);
        ratios.push_back(r / f);
    }
    std::printf("text report of 20 rows, %lld characters, %d builds per sample, %d paired rounds\n",
                static_cast<long long>(report.size()), Builds, Rounds);
    std::printf("report: %.3f ms per build (median)\n", median(reports) / Builds);
    std::printf("floor, one encoder: %.3f ms per build (median)\n", median(floors) / Builds);
    std::printf("textreport-ratio: %.2f\n", median(ratios));
    return 0;
}
