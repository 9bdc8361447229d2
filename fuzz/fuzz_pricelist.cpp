// price.nte and priceself.nte against the sample corp.nte: every cell within its bounds, every
// model name and note free of line ends, and no more models than lines.
#include "app/catalogfiles.h"
#include "fuzzcheck.h"
#include "platform/textfile.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const CorpNameTable corpNames = [] {
        CorpNameTable names;
        LoadCorpNames(QStringLiteral(VELQUIN_SAMPLE_DATA_DIR "/corp.nte"), names);
        return names;
    }();
    const QString path = fuzzFile("price.nte", data, size);
    const auto table = std::make_unique<PriceCatalogTable>();
    PriceCatalogTable &catalog = *table;
    LoadPriceList(path, corpNames, catalog);
    LoadPriceList(path, corpNames, catalog); // the user's list after the shop's
    qsizetype models = 0;
    for (int part = 0; part < PartCount; ++part) {
        for (const CatalogCorp &cell : catalog[part].Corp) {
            FUZZ_CHECK(cell.Count() >= 0 && cell.Count() <= CatalogModelCount);
            for (const CatalogModel &model : cell.Model) {
                FUZZ_CHECK(!model.Name().contains(QLatin1Char('\r')));
                FUZZ_CHECK(!model.Note().contains(QLatin1Char('\r')));
            }
            models += cell.Count();
        }
    }
    FUZZ_CHECK(models <= 2 * TextFile::splitLines(TextFile::decode(fuzzBytes(data, size))).size());
    return 0;
}
