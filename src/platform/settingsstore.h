#pragma once

#include <QString>

// The per-user settings store: text values addressed by the application "Velquin", a section
// ("Settings", "SetBJ", "BlogIt") and a key. Kept as an INI file, by default
// $XDG_CONFIG_HOME/Velquin/Velquin.ini. Values are kept exactly as given, leading and trailing
// blanks included (a check box is stored as " 0" or " 1").
namespace SettingsStore {

inline constexpr char Application[] = "Velquin";

// The text stored under section/key, or `defaultValue` when the key is absent.
QString GetSetting(const QString &section, const QString &key, const QString &defaultValue = {});

// Stores `value` under section/key, creating the file, section and key as needed, and writes the
// file at once.
void SaveSetting(const QString &section, const QString &key, const QString &value);

// Removes the key from the section, when it is there, and writes the file at once.
void DeleteSetting(const QString &section, const QString &key);

// The INI file in use.
QString filePath();

// Uses another INI file for the rest of the run (tests point it into a temporary folder); an
// empty path goes back to the default.
void setFilePath(const QString &path);

} // namespace SettingsStore
