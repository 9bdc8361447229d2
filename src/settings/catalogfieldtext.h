#pragma once

#include <QString>

// A name or field as the catalogue writers put it into a line of corp.nte, price.nte or
// priceself.nte: every "|" becomes the full-width "｜" (it would split the field), and every line
// break (CR LF, a lone CR or a lone LF) becomes one blank (it would split the line, and the
// catalogue's reading would stop at the half line).
QString CatalogFieldText(const QString &text);
