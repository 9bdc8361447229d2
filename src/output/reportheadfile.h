#pragma once

#include <QStringList>
#include <optional>

// The head of the web-page report, htmlout/top.htm in the program's directory (GBK): it opens the
// page and ends inside an opened six-column table. Its lines, or nothing when it cannot be read.
std::optional<QStringList> ReadReportHeadFile();
