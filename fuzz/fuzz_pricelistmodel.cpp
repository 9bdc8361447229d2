// The price-list editor's loader: every line but the empty ones and "|||" is one row whose fields
// are GetField's; the list written back loads again as the same rows, and writing is then stable.
// A list that did not load completely is left alone until it is edited.
#include "app/getfield.h"
#include "fuzzcheck.h"
#include "platform/textfile.h"
#include "settings/pricelistmodel.h"

namespace {

// The bytes save() writes.
QByteArray written(PriceListModel &list)
{
    return TextFile::encode(list.fileText()) + "\r\n";
}

// A row as it reads back from GBK: what GBK cannot hold has become "?".
PriceListRow asStored(const PriceListRow &row)
{
    const auto stored = [](const QString &text) { return TextFile::decode(TextFile::encode(text)); };
    return {stored(row.category), stored(row.corp), stored(row.model), stored(row.price), stored(row.note)};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    PriceListModel list;
    list.load(fuzzFile("price.nte", data, size));

    const QString text = TextFile::decode(fuzzBytes(data, size));
    qsizetype row = 0;
    TextFile::forEachLine(text, [&](QStringView line) {
        if (line.isEmpty() || line == u"|||")
            return true;
        FUZZ_CHECK(row < list.rowCount());
        const PriceListRow read = list.row(int(row++));
        const QString whole = line.toString();
        FUZZ_CHECK(read.corp == GetField(QStringLiteral("|"), whole, 1));
        FUZZ_CHECK(read.model == GetField(QStringLiteral("|"), whole, 2));
        FUZZ_CHECK(read.price == GetField(QStringLiteral("|"), whole, 3));
        FUZZ_CHECK(read.category == GetField(QStringLiteral("|"), whole, 4));
        FUZZ_CHECK(read.note == GetField(QStringLiteral("|"), whole, 5));
        return true;
    });
    FUZZ_CHECK(row == list.rowCount());
    FUZZ_CHECK(list.loadedCompletely() == !text.contains(QChar::ReplacementCharacter));

    // Unedited and incomplete, nothing is written: saving into a folder that does not exist
    // succeeds only then.
    FUZZ_CHECK(list.save(QStringLiteral("/nonexistent-velquin-folder/price.nte")) == !list.loadedCompletely());

    const QByteArray first = written(list);
    PriceListModel again;
    again.load(fuzzFile("again.nte", reinterpret_cast<const uint8_t *>(first.constData()), size_t(first.size())));
    FUZZ_CHECK(again.loadedCompletely());
    FUZZ_CHECK(again.rowCount() == list.rowCount());
    for (int i = 0; i < list.rowCount(); ++i)
        FUZZ_CHECK(again.row(i) == asStored(list.row(i)));
    FUZZ_CHECK(written(again) == first);
    return 0;
}
