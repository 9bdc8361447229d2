#pragma once

#include <QString>

// The three kinds of configuration file the program reads, told apart by the last four characters
// of the path in any case: ".VQC" (its own format), ".DI4" (its older format), ".DIY" (Rigmate).
enum class ConfigFileKind { None, VQC, DI4, Rigmate };

ConfigFileKind ConfigFileKindOf(const QString &path);

// No configuration comes near this size; the readers read no further (a file that never ends, a
// link to a device, would otherwise fill the memory).
inline constexpr qint64 ConfigFileSizeLimit = 1 << 20;

// The filter of the dialogs that open a configuration: all readable files, then each kind.
QString OpenConfigFilter();
