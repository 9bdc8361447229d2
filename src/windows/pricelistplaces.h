#pragma once

#include "app/catalog.h"

#include <QList>

// A model's place in the price catalogue: catalog[part].Corp[corp].Model[model].
struct CatalogPlace {
    qint16 corp = 0;
    qint16 model = 0;

    bool operator==(const CatalogPlace &) const = default;
};

// The models the price viewer lists for category `part`, in the order it lists them: every
// manufacturer position with a cell of its own (0..49) in table order, and within one position
// the models in use in catalogue order (price.nte before priceself.nte, each in file order). Cell
// 50, which holds the manufacturers corp.nte does not list, is left out. None for a part outside
// the table.
QList<CatalogPlace> PriceListPlaces(const PriceCatalogTable &catalog, int part);
