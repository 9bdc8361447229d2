#pragma once

#include <QString>

// The blog posting's password, kept in the desktop's secret store under "BlogIt/pass", never in
// the settings file. Both calls wait for the store, which may first ask the user to unlock or
// create a keyring.

// The kept password; empty when none is kept or no store answers. A "pass" an older version left
// in section "BlogIt" of the settings file is the one read, and moves to the secret store: it
// leaves the file once a store took it, and stays there as long as none does.
QString ReadBlogPassword();

// Keeps `password` in place of the one kept (a "pass" left in the settings file leaves it once a
// store took the password); false when it will not be read back, that is, no store took it and it
// is not the "pass" the settings file still holds.
bool KeepBlogPassword(const QString &password);
