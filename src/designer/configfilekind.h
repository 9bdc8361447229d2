#pragma once

#include "app/configuration.h"

#include <QString>
#include <QStringList>
#include <optional>

// The three kinds of configuration file the program reads, told apart by the last four characters
// of the path in any case: ".VQC" (its own format), ".DI4" (its older format), ".DIY" (Rigmate).
enum class ConfigFileKind { None, VQC, DI4, Rigmate };

ConfigFileKind ConfigFileKindOf(const QString &path);

// No configuration comes near this size; the readers read no further (a file that never ends, a
// link to a device, would otherwise fill the memory).
inline constexpr qint64 ConfigFileSizeLimit = 1 << 20;

// The configuration `parse` makes of the lines of the text file at `path` (the .VQC and .DI4
// formats), or nothing when the file cannot be read.
std::optional<Configuration> ReadConfigLines(const QString &path, Configuration (*parse)(const QStringList &lines));

// The filter of the dialogs that open a configuration: all readable files, then each kind.
QString OpenConfigFilter();
