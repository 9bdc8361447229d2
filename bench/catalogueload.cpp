// Times loading a full-capacity catalogue (FullCatalogue: 20 categories x 51 manufacturers x 101
// models) as start-up does, against the floor of reading the same files and decoding them.
//
// Every timing is a fresh process of this binary, so that the table's memory is new to the
// process as it is at a real start:
//   load:  building the program's tables (CorpNames(), PriceCatalog()) and LoadCorpNames, then
//          LoadPriceList of price.nte and of priceself.nte (absent, as in a shop without a list
//          of its own);
//   floor: TextFile::readText of corp.nte and price.nte (reading and GBK decoding).
// Each child times its own span in processor time of its thread (user and system, page faults
// included), which the other programs of a shared machine do not inflate. The rounds pair a load
// with a floor run, alternating which goes first; the figure is the median over the rounds of
// load / floor. The last line printed is "catalogue-load-ratio: R".

#include "app/catalogfiles.h"
#include "app/datafilesize.h"
#include "fullcatalogue.h"
#include "measures.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>


#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Rounds = 21;

// Child: prints "<milliseconds> <models loaded>".
int load(const QDir &folder)
{
    const double start = threadMilliseconds();
    CorpNameTable &corpNames = CorpNames();
    PriceCatalogTable &catalog = PriceCatalog();
    LoadCorpNames(folder.filePath(QStringLiteral("corp.nte")), corpNames);
    LoadPriceList(folder.filePath(QStringLiteral("price.nte")), corpNames, catalog);
    LoadPriceList(folder.filePath(QStringLiteral("priceself.nte")), corpNames, catalog);
    const double elapsed = threadMilliseconds() - start;
    int models = 0;
    for (const CatalogPart &part : catalog) {
        for (const CatalogCorp &cell : part.Corp)
            models += cell.Count();
    }
    std::printf("%.3f %d\n", elapsed, models);
    return 0;
}

// Child: prints "<milliseconds> <characters decoded>".
int floor(const QDir &folder)
{
    const double start = threadMilliseconds();
    const std::optional<QString> corp = TextFile::readText(folder.filePath(QStringLiteral("corp.nte")), DataFileSizeLimit);
    const std::optional<QString> price = TextFile::readText(folder.filePath(QStringLiteral("price.nte")), DataFileSizeLimit);
    const double elapsed = threadMilliseconds() - start;
    std::printf("%.3f %lld\n", elapsed, static_cast<long long>(corp.value_or(QString()).size() + price.value_or(QString()).size()));
    return 0;
}

// Runs a child and returns its two numbers.
std::pair<double, long long> child(const QString &mode, const QString &folder)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {mode, folder});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        std::fprintf(stderr, "%s run failed\n", qPrintable(mode));
        std::exit(1);
    }
    const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
    return {fields.value(0).toDouble(), fields.value(1).toLongLong()};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--load") == 0)
        return load(QDir(QString::fromLocal8Bit(argv[2])));
    if (argc == 3 && qstrcmp(argv[1], "--floor") == 0)
        return floor(QDir(QString::fromLocal8Bit(argv[2])));

    QTemporaryDir dir;
    const int lines = dir.isValid() ? FullCatalogue::write(dir.path()) : -1;
    if (lines < 0)
        return 1;

    std::vector<double> loads, floors, ratios;
    long long models = 0, characters = 0;
    child(QStringLiteral("--load"), dir.path()); // warms the disk cache
    for (int round = 0; round < Rounds; ++round) {
        std::pair<double, long long> l, f;
        if (round % 2 == 0) {
            l = child(QStringLiteral("--load"), dir.path());
            f = child(QStringLiteral("--floor"), dir.path());
        } else {
            f = child(QStringLiteral("--floor"), dir.path());
            l = child(QStringLiteral("--load"), dir.path());
        }
        loads.push_back(l.first);
        floors.push_back(f.first);
        ratios.push_back(l.first / f.first);
        models = l.second;
        characters = f.second;
    }

    std::printf("catalogue: %lld models loaded of %d lines, %lld characters\n", models, lines, characters);
    std::printf("load, tables built (median of %d fresh processes, processor time): %.2f ms\n", Rounds, median(loads));
    std::printf("floor, read + decode (median of %d fresh processes, processor time): %.2f ms\n", Rounds, median(floors));
    std::printf("catalogue-load-ratio: %.2f\n", median(ratios));
    return models == lines ? 0 : 1;
}
