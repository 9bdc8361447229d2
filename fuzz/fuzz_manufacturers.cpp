// The manufacturer editor's loader: each category's list shows the names corp.nte holds for it,
// the table written back reads again as the same names (an absent row as an empty one), and
// writing is then stable. A corp.nte that could not be read as it stands is left alone until the
// page is edited.
#include "app/catalogfiles.h"
#include "app/categorylist.h"
#include "fuzzcheck.h"
#include "platform/textfile.h"
#include "settings/manufacturerpage.h"

namespace {

// The bytes SaveSysCorp() writes.
QByteArray written(ManufacturerPage &page)
{
    return TextFile::encode(page.corpFileText()) + "\r\n";
}

QStringList asStored(const QStringList &names)
{
    QStringList stored;
    for (const QString &name : names)
        stored << TextFile::decode(TextFile::encode(name));
    return stored;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzzFile("corp.nte", data, size);
    CorpNameTable table;
    LoadCorpNames(path, table);
    const CorpNameTable loaded = table;
    ManufacturerPage page(table);
    page.checkFile(path);
    for (int entry = 0; entry < CategoryListCount; ++entry) {
        page.ShowCorpList(entry);
        FUZZ_CHECK(page.intCorpKind() == entry);
        FUZZ_CHECK(page.names()->stringList() == loaded[entry].value_or(QStringList()));
    }
    page.ShowCorpList(-1);
    for (int k = 0; k < PartCount; ++k)
        FUZZ_CHECK(table[k] == loaded[k]); // looking stores back nothing new

    const bool readable = !TextFile::decode(fuzzBytes(data, size)).contains(QChar::ReplacementCharacter);
    FUZZ_CHECK(page.SaveSysCorp(QStringLiteral("/nonexistent-velquin-folder/corp.nte")) == !readable);

    const QByteArray first = written(page);
    CorpNameTable reread;
    LoadCorpNames(fuzzFile("again.nte", reinterpret_cast<const uint8_t *>(first.constData()), size_t(first.size())),
                  reread);
    for (int k = 0; k < PartCount; ++k)
        FUZZ_CHECK(reread[k] == asStored(table[k].value_or(QStringList())));
    ManufacturerPage again(reread);
    FUZZ_CHECK(written(again) == first);
    return 0;
}
