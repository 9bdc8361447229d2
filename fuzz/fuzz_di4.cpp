// .DI4: four lines a row, then the party lines and the notes; every warranty stays "一年" and no
// one-line field holds a line end.
#include "designer/di4configfile.h"
#include "fuzzcheck.h"
#include "platform/textfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList lines = TextFile::splitLines(TextFile::decode(fuzzBytes(data, size)));
    const Configuration read = DI4ConfigFile::Parse(lines);
    for (qsizetype i = 0; i < qsizetype(read.rows.size()); ++i) {
        const PartRow &row = read.rows[size_t(i)];
        FUZZ_CHECK(row.matter == QStringLiteral("一年"));
        FUZZ_CHECK(row.corp == (4 * i < lines.size() ? lines[4 * i] : QString()));
        for (const QString *field : {&row.corp, &row.hardware, &row.number, &row.price})
            FUZZ_CHECK(!field->contains(QLatin1Char('\r')));
    }
    return 0;
}
