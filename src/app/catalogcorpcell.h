#pragma once

#include "app/catalog.h"

#include <QStringView>

#include <optional>

// The catalogue's cells follow the manufacturer positions of the table it was loaded with, while
// the settings centre may reorder, delete or add names of CorpNames() during the run. The windows
// that pick a manufacturer (designer, wizard) find its models by its name through CatalogCorpCell,
// and the price viewer lists a model under the name whose pick finds it, so that such edits, or a
// name listed twice, never show or price another manufacturer's models.

// The manufacturer table as start-up had it when it loaded the price lists; the program's
// catalogue is indexed by its positions for the whole run.
CorpNameTable &CatalogCorpNames();

// The cell of PriceCatalog-style table[part].Corp[] holding the models of manufacturer `name`:
// the position of the first equal name (exact comparison) in row `part` of `indexedCorpNames`,
// the table the catalogue was loaded with; position 50 shares cell 50 with the manufacturers that
// table did not list. nullopt when the name is not listed there (a name added during the run has
// no models until the next start), stands beyond cell 50, the row is absent or `part` is not a
// category.
std::optional<int> CatalogCorpCell(const CorpNameTable &indexedCorpNames, QStringView name, int part);
// The same within the category's row of that table.
std::optional<int> CatalogCorpCell(const QStringList &indexedRow, QStringView name);

// The same for the program's catalogue, indexed with CatalogCorpNames().
std::optional<int> CatalogCorpCell(QStringView name, int part);
