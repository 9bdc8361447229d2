#pragma once

#include <QString>
#include <QStringList>

// The program's modules: parts loaded on first use rather than linked in, so that the libraries
// they need (Qt WebEngine, Qt Network, the keyring's) cost nothing at start. They lie beside the
// executable (the build tree) or in the installation's library folder.
namespace ProgramModule {

// The folders searched, in order.
QStringList searchPath();

// The path of the module file `fileName` that was or would be loaded; empty when none is found.
QString path(const QString &fileName);

// Loads the module `fileName` (it stays loaded for the rest of the run) and returns its entry
// point `symbol`; null, with a warning, when the module is missing or lacks it.
QFunctionPointer resolve(const QString &fileName, const char *symbol);

} // namespace ProgramModule
