// The report head and the four reports. Input: the head file, a NUL, then a .VQC file. Field
// texts never become markup: the web page and the blog text hold exactly as many "<" as they do
// for the same configuration with every "<" and ">" of its fields replaced.
#include "designer/vqcconfigfile.h"
#include "fuzzcheck.h"
#include "output/blogreport.h"
#include "output/forumreport.h"
#include "output/htmlreport.h"
#include "output/textreport.h"
#include "platform/textfile.h"

namespace {

Configuration withoutAngles(Configuration configuration)
{
    const auto plain = [](QString &text) {
        text.replace(QLatin1Char('<'), QLatin1Char('(')).replace(QLatin1Char('>'), QLatin1Char(')'));
    };
    for (PartRow &row : configuration.rows)
        for (QString *field : {&row.corp, &row.hardware, &row.matter, &row.number, &row.price})
            plain(*field);
    for (QString *field : {&configuration.sellName, &configuration.sellerPhone, &configuration.ownName,
                           &configuration.ownPhone, &configuration.about})
        plain(*field);
    return configuration;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const qsizetype split = bytes.indexOf('\0');
    const QStringList head = TextFile::splitLines(TextFile::decode(split < 0 ? QByteArray() : bytes.left(split)));
    const Configuration configuration =
        VQCConfigFile::Parse(TextFile::splitLines(TextFile::decode(split < 0 ? bytes : bytes.mid(split + 1))));
    const Configuration plain = withoutAngles(configuration);
    const QString total = QStringLiteral(" 3500元");

    FUZZ_CHECK(HtmlReport(configuration, head).count(QLatin1Char('<')) == HtmlReport(plain, head).count(QLatin1Char('<')));
    FUZZ_CHECK(BlogReport(configuration, total).count(QLatin1Char('<'))
               == BlogReport(plain, total).count(QLatin1Char('<')));
    FUZZ_CHECK(TextReport(configuration, total).size() == TextReport(plain, total).size());
    for (const ForumMarkup markup : {ForumMarkup::None, ForumMarkup::Bmb, ForumMarkup::Ubb})
        FUZZ_CHECK(ForumReport(configuration, total, markup).size() == ForumReport(plain, total, markup).size());
    return 0;
}
