#pragma once

#include "app/catalog.h"
#include "app/priceliststop.h"

#include <QString>

#include <optional>

// The catalogue files in the program's directory, GBK with CR LF:
//
// corp.nte: line k (from 1) lists the manufacturers of part category k-1, joined by "|"; an empty
// line is a category without manufacturers; lines after the 20th have no effect.
//
// price.nte (the shop's list) and priceself.nte (the user's own): one model per line, five fields
// separated by "|": manufacturer, model, price (whole yuan, -32768..32767), category (a PartNames
// text), note. The editors end the file with an empty line.
//
// A "|" inside a name or field is written as the full-width "｜" and never turned back.

// Reads corp.nte into `corpNames`: row k becomes line k split at every "|" (an empty line gives an
// empty row). Rows no line reaches are left as they are (absent in a fresh table). A missing or
// unreadable file, or one larger than DataFileSizeLimit, changes nothing. Shows no message.
// Returns false when the file is there but could not be read (or is too large), true when it was
// read or is missing.
bool LoadCorpNames(const QString &path, CorpNameTable &corpNames);

// Appends the models of a price list to `catalog`, each after those already in its cell, filed by
// category (GetPartIndex of field 4) and manufacturer (FindCorpIndex of field 1). The first bad
// line ends the reading of the file, keeping every model before it; a line is bad when its
// category's row is absent, its manufacturer stands at position 51 or later, its cell already
// holds 101 models, or its price is not a price (ParsePriceText). The empty last line the editors
// write is such a bad line. A missing file, or one that cannot be read or is larger than
// DataFileSizeLimit, adds nothing. Shows no message.
// Returns where the reading stopped when lines that are not empty were left unread, or a stop
// at line 0 for a file that is there but could not be read; nothing when the file is missing, was
// read to its end or only empty lines follow the stop (the editors' closing line).
std::optional<PriceListStop> LoadPriceList(const QString &path, const CorpNameTable &corpNames,
                                           PriceCatalogTable &catalog);
