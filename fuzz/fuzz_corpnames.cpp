// corp.nte: each of the first 20 lines becomes its row, split at "|"; later rows stay absent.
#include "app/catalogfiles.h"
#include "fuzzcheck.h"
#include "platform/textfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CorpNameTable names;
    LoadCorpNames(fuzzFile("corp.nte", data, size), names);
    const QStringList lines = TextFile::splitLines(TextFile::decode(fuzzBytes(data, size)));
    for (int k = 0; k < PartCount; ++k) {
        if (k >= lines.size()) {
            FUZZ_CHECK(!names[k]);
            continue;
        }
        FUZZ_CHECK(names[k]);
        FUZZ_CHECK(names[k]->join(QLatin1Char('|')) == lines[k]);
    }
    return 0;
}
