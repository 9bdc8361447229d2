#pragma once

#include <QString>

// Why a file could not be written, in the few kinds a user can act on.
enum class WriteFailure {
    None,
    ReadOnly,     // the file, or the file system, is read-only
    NoSpace,      // the disk (or the user's quota) is full
    NoFolder,     // the folder does not exist
    NoPermission, // the user may not write there
    Other,
};

// The failure told in a short Chinese phrase for a message box, e.g. "磁盘空间不足".
QString WriteFailureText(WriteFailure failure);

// The kind of failure that Qt's description of a system error (a file device's errorString())
// stands for.
WriteFailure writeFailureFromErrorString(const QString &errorString);
