#pragma once

#include "app/configuration.h"

#include <QString>
#include <QStringList>
#include <optional>

// The program's own configuration file (.VQC): GBK lines ending CR LF. Lines 1 to 20 are the part
// rows, five fields separated by "|" (manufacturer, model, warranty, quantity, unit price); lines
// 21 to 24 the dealer name, dealer phone, customer name and customer phone, each a whole line;
// line 25 to the end the notes, one line per line. A "|" inside a row field is written as "｜"
// and never turned back; the dealer, customer and notes lines keep theirs.
namespace VQCConfigFile {

// The configuration the lines give. A line the file does not have reads as the empty text (so a
// missing row has empty warranty and quantity too); fields after the fifth are ignored; every
// line after the 24th belongs to the notes, joined with CR LF.
Configuration Parse(const QStringList &lines);

// The configuration in the file at `path`, or nothing when it cannot be read.
std::optional<Configuration> Read(const QString &path);

// The configuration as it is written: every "|" of its row fields replaced by "｜", and every
// line break (CR LF or CR) of its row, dealer and customer fields by a blank, so each stays on
// its line; and every character GBK cannot hold, in any field, by "?".
Configuration Escaped(const Configuration &configuration);

// The file's text for an escaped configuration, without the CR LF the writer adds at the end.
QString Text(const Configuration &configuration);

} // namespace VQCConfigFile
