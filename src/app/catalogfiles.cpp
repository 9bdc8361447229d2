#include "app/catalogfiles.h"

#include "app/getfield.h"
#include "app/pricetext.h"
#include "platform/textfile.h"

namespace {

// A string of the characters `field` views in a text the catalogue keeps, without copying them.
QString keptText(QStringView field)
{
    return QString::fromRawData(field.data(), field.size());
}

} // namespace

void LoadCorpNames(const QString &path, CorpNameTable &corpNames)
{
    const std::optional<QString> text = TextFile::readText(path);
    if (!text)
        return;
    int k = 0;
    TextFile::forEachLine(*text, [&](QStringView line) {
        corpNames[k] = line.isEmpty() ? QStringList() : line.toString().split(QLatin1Char('|'));
        return ++k < PartCount;
    });
}

void LoadPriceList(const QString &path, const CorpNameTable &corpNames, PriceCatalogTable &catalog)
{
    std::optional<QString> read = TextFile::readText(path);
    if (!read)
        return;
    const QStringView text = catalog.retain(std::move(*read));
    // Lines come grouped by category and manufacturer, so the previous line's answers are
    // usually this line's as well.
    QStringView lastPartName;
    qint16 part = GetPartIndex(lastPartName);
    QStringView lastCorpName;
    int lastCorpPart = -1;
    std::optional<qint16> corp;
    TextFile::forEachLine(text, [&](QStringView line) {
        FieldReader fields(u"|", line);
        const QStringView corpName = fields.next();
        const QStringView name = fields.next();
        const QStringView priceText = fields.next();
        const QStringView partName = fields.next();
        const QStringView note = fields.next();

        if (partName != lastPartName) {
            part = GetPartIndex(partName);
            lastPartName = partName;
        }
        if (part != lastCorpPart || corpName != lastCorpName) {
            corp = FindCorpIndex(corpNames, corpName, part);
            lastCorpName = corpName;
            lastCorpPart = part;
        }
        if (!corp || *corp > OtherCorpIndex)
            return false;
        CatalogCorp &cell = catalog[part].Corp[*corp];
        if (cell.Count >= CatalogModelCount)
            return false;
        const std::optional<qint16> price = ParsePriceText(priceText);
        if (!price)
            return false;
        CatalogModel &model = cell.Model[cell.Count];
        model.Name = keptText(name);
        model.Price = *price;
        model.Note = keptText(note);
        ++cell.Count;
        return true;
    });
}
