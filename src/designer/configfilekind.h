#pragma once

#include <QString>

// The three kinds of configuration file the program reads, told apart by the last four characters
// of the path in any case: ".VQC" (its own format), ".DI4" (its older format), ".DIY" (Rigmate).
enum class ConfigFileKind { None, VQC, DI4, Rigmate };

ConfigFileKind ConfigFileKindOf(const QString &path);

// The filter of the dialogs that open a configuration: all readable files, then each kind.
QString OpenConfigFilter();
