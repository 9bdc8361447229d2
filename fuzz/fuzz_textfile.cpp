// GBK decoding and the line reader: lines never hold a CR, they give back the text with every
// line end made one CR, and encoding is stable after one round.
#include "fuzzcheck.h"
#include "platform/textfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = TextFile::decode(fuzzBytes(data, size));
    const QStringList lines = TextFile::splitLines(text);
    for (const QString &line : lines)
        FUZZ_CHECK(!line.contains(QLatin1Char('\r')));
    QString ends = text;
    ends.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    if (ends.endsWith(QLatin1Char('\r')))
        ends.chop(1);
    FUZZ_CHECK(lines.join(QLatin1Char('\r')) == ends);

    const QByteArray encoded = TextFile::encode(text);
    FUZZ_CHECK(TextFile::encode(TextFile::decode(encoded)) == encoded);
    return 0;
}
