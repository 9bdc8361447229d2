#pragma once

#include <QString>

// The blog posting's password, kept in the desktop's secret store under "BlogIt/pass", never in
// the settings file. Both calls wait for the store, which may first ask the user to unlock or
// create a keyring.

// The kept password; empty when none is kept or no store answers. A "pass" an older version left
// in section "BlogIt" of the settings file moves to the secret store and leaves the file (when no
// store takes it, it is used for this time only).
QString ReadBlogPassword();

// Keeps `password` in place of the one kept; false when no store took it.
bool KeepBlogPassword(const QString &password);
