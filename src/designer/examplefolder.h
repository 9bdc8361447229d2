#pragma once

#include <QString>

// The shop's example configurations lie in the folder "example" of the program's directory, with
// their list example.nte; the example window opens them where they lie.
QString ExampleFolder();

// True when `path` is the example folder or lies inside it, links resolved (another way to the
// same file counts too). Such a file is the shop's: a save asks for a name of the user's own
// rather than write over it for every later user.
bool IsInExampleFolder(const QString &path);
