#pragma once

#include "app/configuration.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <optional>

// The configuration file of the Rigmate program (.DIY): GBK text fields, each ended by a NUL byte
// (bytes after the last NUL form one more field). Field k belongs to slot k / 4 and holds, by
// k % 4, the manufacturer, model, unit price or quantity. It has no warranty, dealer, customer or
// notes.
namespace RigmateConfigFile {

// The designer row of each slot 0..19, or -1 for a slot that is skipped; slots 20 and later are
// skipped as well. Slots 12 and 14 both reach row 12 (键盘).
const std::array<int, 20> &RigmateSlotMap();

// Fields beyond the last slot the map uses are never looked at.
inline constexpr int UsedFieldCount = 20 * 4;

// Reading stops here even when the file has not yet given all used fields: a file that large is
// not a Rigmate configuration, and reading on would only fill memory.
inline constexpr qint64 ReadLimit = 1 << 20;

// The fields of the file's bytes, at most UsedFieldCount of them.
QList<QByteArray> SplitFields(const QByteArray &bytes);

// The reset configuration filled from the fields: each row value takes the first non-empty text
// that any slot mapped to the row gives for it, in field order; a value no slot gives keeps its
// reset content (empty, or "1" for the quantity).
Configuration Parse(const QList<QByteArray> &fields);

// The configuration in the file at `path`, or nothing when it cannot be read.
std::optional<Configuration> Read(const QString &path);

} // namespace RigmateConfigFile
