#pragma once

#include "app/configuration.h"

#include <QString>
#include <QStringList>
#include <optional>

// The older own configuration format (.DI4): GBK lines, four per part row (manufacturer, model,
// quantity, unit price), then dealer name, dealer phone, customer name, customer phone, then the
// notes to the end of the file. It has no warranty: every row keeps "一年".
namespace DI4ConfigFile {

// The configuration the lines give; a line the file does not have reads as the empty text.
// The notes are the remaining lines, each followed by CR LF.
Configuration Parse(const QStringList &lines);

// The configuration in the file at `path`, or nothing when it cannot be read.
std::optional<Configuration> Read(const QString &path);

} // namespace DI4ConfigFile
