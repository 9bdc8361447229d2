#pragma once

#include <QString>

// How every message names a file the program did not read because it is not a regular file or is
// larger than DataFileSizeLimit: "<what> <path> 无法读取（它不是可以读取的普通文件，或大于 64 MB）",
// the path put in as it is (a path may hold "%1"), for the message to go on from.
QString FileNotReadText(const QString &what, const QString &path);
