#pragma once

#include "app/configuration.h"

#include <QString>

// The configuration as plain text (for a file the user names): rule line, the line of each used
// row, "总计： " with the total as the designer shows it (`totalText`, the text of lblPrice), rule
// line, then the dealer, customer and notes lines that are not empty; every line ends with CR LF.
QString TextReport(const Configuration &configuration, const QString &totalText);
