/*
 * Lists a place for each model counted in every manufacturer cell of one category below
 * OtherCorpIndex.
 */
#include "windows/pricelistplaces.h"

QList<CatalogPlace> PriceListPlaces(const PriceCatalogTable &catalog, int part)
{
    QList<CatalogPlace> places;
    if (part < 0 || part >= PartCount)
        return places;
    const CatalogPart &cells = catalog[part];
    for (qint16 corp = 0; corp < OtherCorpIndex; ++corp) {
        const qint16 count = cells.Corp[corp].Count();
        for (qint16 model = 0; model < count; ++model)
            places.append({corp, model});
    }
    return places;
}
