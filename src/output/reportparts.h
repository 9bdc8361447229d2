#pragma once

#include "app/configuration.h"

#include <QString>
#include <array>

// What every rendering of a configuration shares: the rule line, the part labels, which rows are
// written, and the dealer, customer and notes lines.
namespace ReportParts {

// 56 hyphen-minus characters.
QString ruleLine();

// The part caption of row `row`: the category name followed by the full-width colon, "CPU：".
QString partLabel(int row);

// A row is written when its manufacturer, model or unit price is not the empty text (a text of
// blanks counts as written); a quantity or a warranty alone does not make a row used.
bool isUsedRow(const PartRow &row);

struct PartyLine {
    QString Configuration::*field;
    QString label;   // text reports: "经销商名称： " (full-width colon, one blank)
    QString rowHead; // web page: "<tr><td>经销商名称：</td><td colspan=5>"
};

// Dealer name, dealer phone, customer name, customer phone, notes: in that order.
const std::array<PartyLine, 5> &partyLines();

} // namespace ReportParts
