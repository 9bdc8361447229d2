// Times loading a full-capacity catalogue against merely decoding its bytes from GBK.
//
// Writes corp.nte (51 manufacturers per category) and price.nte (20 categories x 51 manufacturers
// x 101 models) to a temporary folder, then repeats, to a stable median:
//   load:   LoadCorpNames + LoadPriceList into fresh tables;
//   decode: TextFile::decode of the same two files' bytes.
// The last line printed is "catalogue-load-ratio: R" with R = load / decode.

#include "app/catalogfiles.h"
#include "platform/textfile.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int Rounds = 21;

QString corpName(int part, int corp)
{
    static const QStringList stems = {
        QStringLiteral("英特尔"), QStringLiteral("华硕"), QStringLiteral("技嘉"),
        QStringLiteral("金士顿"), QStringLiteral("西部数据"), QStringLiteral("七彩虹"),
        QStringLiteral("戴尔"), QStringLiteral("创新"), QStringLiteral("漫步者"),
        QStringLiteral("航嘉"), QStringLiteral("先锋"), QStringLiteral("闪迪"),
        QStringLiteral("罗技"), QStringLiteral("雷柏"), QStringLiteral("TP-LINK"),
        QStringLiteral("华为"), QStringLiteral("惠普"), QStringLiteral("佳能"),
        QStringLiteral("尼康"), QStringLiteral("索尼"),
    };
    return stems[part] + QStringLiteral("%1").arg(corp);
}

QByteArray writeFile(const QString &path, const QString &text)
{
    const QByteArray bytes = TextFile::encode(text) + "\r\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    return bytes;
}

// Milliseconds of processor time this thread has used: unlike the wall clock, it does not count
// the time other programs on a shared machine take from it.
double threadMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main()
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString corpPath = dir.filePath(QStringLiteral("corp.nte"));
    const QString pricePath = dir.filePath(QStringLiteral("price.nte"));

    QStringList corpLines;
    QStringList priceLines;
    for (int part = 0; part < PartCount; ++part) {
        QStringList names;
        for (int corp = 0; corp < CatalogCorpCount; ++corp) {
            names << corpName(part, corp);
            for (int model = 0; model < CatalogModelCount; ++model) {
                priceLines << QStringLiteral("%1|型号 %2-%3 旗舰版|%4|%5|盒装，三年质保，%3")
                                  .arg(names.last())
                                  .arg(corp)
                                  .arg(model)
                                  .arg(100 + (part * 7919 + corp * 101 + model) % 30000)
                                  .arg(PartNames()[part]);
            }
        }
        corpLines << names.join(QLatin1Char('|'));
    }
    const QByteArray bytes = writeFile(corpPath, corpLines.join(QStringLiteral("\r\n")))
        + writeFile(pricePath, priceLines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));

    std::vector<double> loadTimes;
    std::vector<double> decodeTimes;
    qsizetype decoded = 0;
    int loaded = 0;
    for (int round = 0; round < Rounds; ++round) {
        malloc_trim(0); // each timing starts from a tidy heap, as a fresh program would
        {
            CorpNameTable corp;
            auto catalog = std::make_unique<PriceCatalogTable>();
            const double start = threadMilliseconds();
            LoadCorpNames(corpPath, corp);
            LoadPriceList(pricePath, corp, *catalog);
            loadTimes.push_back(threadMilliseconds() - start);
            loaded = 0;
            for (const CatalogPart &part : *catalog) {
                for (const CatalogCorp &cell : part.Corp)
                    loaded += cell.Count;
            }
        }
        malloc_trim(0);
        {
            const double start = threadMilliseconds();
            const QString text = TextFile::decode(bytes);
            decodeTimes.push_back(threadMilliseconds() - start);
            decoded = text.size();
        }
    }

    const double load = median(loadTimes);
    const double decode = median(decodeTimes);
    std::printf("catalogue: %d models loaded of %lld lines, %lld bytes, %lld characters\n", loaded,
                static_cast<long long>(priceLines.size()), static_cast<long long>(bytes.size()),
                static_cast<long long>(decoded));
    std::printf("load (median of %d, processor time): %.2f ms\n", Rounds, load);
    std::printf("decode (median of %d, processor time): %.2f ms\n", Rounds, decode);
    std::printf("catalogue-load-ratio: %.2f\n", load / decode);
    return loaded == priceLines.size() ? 0 : 1;
}
