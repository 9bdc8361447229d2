#pragma once

#include "platform/scopedoverride.h"
#include "platform/writefailure.h"

#include <QString>

#include <functional>

// The per-user settings store: text values addressed by the application "Velquin", a section
// ("Settings", "SetBJ", "BlogIt") and a key. Kept as an INI file, by default
// $XDG_CONFIG_HOME/Velquin/Velquin.ini. Values are kept exactly as given, leading and trailing
// blanks included (a check box is stored as " 0" or " 1").
namespace SettingsStore {

inline constexpr char Application[] = "Velquin";

// The text stored under section/key, or `defaultValue` when the key is absent.
QString GetSetting(const QString &section, const QString &key, const QString &defaultValue = {});

// Stores `value` under section/key, creating the file, section and key as needed, and writes the
// file at once. When the file cannot be written (a full disk, a folder or file the user may not
// write) it is left as it was, the value is kept for the rest of the run, the failure notice is
// given (once a run) and the result is false.
bool SaveSetting(const QString &section, const QString &key, const QString &value);

// Whether the file holds the key as it was last saved or deleted in this run (asked outside a
// batch): false while the value is only kept for the run because the file could not take it.
bool isKept(const QString &section, const QString &key);

// What the program does the first time in a run that a setting cannot be kept: tell the user.
using FailureNotice = std::function<void(WriteFailure)>;
void setFailureNotice(FailureNotice notice);

// What the program does when the file is there but is not read: it is not a regular file (a named
// pipe would block the program), is larger than DataFileSizeLimit or cannot be read. Given the
// file's path once a run, in place of the failure notice. The settings then read as their
// defaults, the values set are kept for the run, and the file is never written over.
using RefusalNotice = std::function<void(const QString &path)>;
void setRefusalNotice(RefusalNotice notice);

// Removes the key from the section, when it is there, and writes the file at once; a file that
// cannot be written is handled as by SaveSetting (the key reads as absent for the rest of the run).
bool DeleteSetting(const QString &section, const QString &key);

// The INI file in use.
QString filePath();

// Holds back the file writes of SaveSetting and DeleteSetting while it lives: their values read
// back at once, and the file is written once, when the outermost batch ends. A file that cannot
// be written then is handled as by SaveSetting, for every value of the batch (inside a batch the
// two always answer true).
class ScopedBatch {
public:
    ScopedBatch();
    ~ScopedBatch();
    ScopedBatch(const ScopedBatch &) = delete;
    ScopedBatch &operator=(const ScopedBatch &) = delete;
};

// Uses another INI file while it lives (tests point it into a temporary folder); an empty path
// means the default. Entering and leaving forget the values kept for the run and the notice given.
class ScopedFilePath : public ScopedOverride<QString> {
public:
    explicit ScopedFilePath(const QString &path);
    ~ScopedFilePath();
    ScopedFilePath(const ScopedFilePath &) = delete;
    ScopedFilePath &operator=(const ScopedFilePath &) = delete;
};

} // namespace SettingsStore
