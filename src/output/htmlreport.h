#pragma once

#include "app/configuration.h"

#include <QString>
#include <QStringList>

// The configuration as a web page: the lines of the head file (each followed by CR LF), then in
// one line a six-cell row per used row (part, manufacturer, model, warranty, quantity, unit price
// as typed), one opened "<tr>", the dealer, customer and notes rows that are not empty, and
// "</table></body></html>". Field texts are HTML-escaped: they are text, not markup.
QString HtmlReport(const Configuration &configuration, const QStringList &headLines);
