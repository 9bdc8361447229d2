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

// The kind of failure a system error number (errno as the failing call left it) stands for.
WriteFailure WriteFailureOfError(int errorNumber);

// The message for a file at `path` that could not be rewritten: it stays as it was, and why; or,
// when its folder is gone, that the folder is gone (and any old file with it).
QString RewriteFailureMessage(const QString &path, WriteFailure failure);
