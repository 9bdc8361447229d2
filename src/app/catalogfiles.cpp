#include "app/catalogfiles.h"

#include "app/getfield.h"
#include "app/pricetext.h"
#include "platform/textfile.h"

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
    const std::optional<QString> text = TextFile::readText(path);
    if (!text)
        return;
    const QStringView separator = u"|";
    TextFile::forEachLine(*text, [&](QStringView line) {
        const qint16 part = GetPartIndex(GetFieldView(separator, line, 4));
        const std::optional<qint16> corp =
            FindCorpIndex(corpNames, GetFieldView(separator, line, 1), part);
        if (!corp || *corp > OtherCorpIndex)
            return false;
        CatalogCorp &cell = catalog[part].Corp[*corp];
        if (cell.Count >= CatalogModelCount)
            return false;
        const std::optional<qint16> price = ParsePriceText(GetFieldView(separator, line, 3));
        if (!price)
            return false;
        CatalogModel &model = cell.Model[cell.Count];
        model.Name = GetFieldView(separator, line, 2).toString();
        model.Price = *price;
        model.Note = GetFieldView(separator, line, 5).toString();
        ++cell.Count;
        return true;
    });
}
