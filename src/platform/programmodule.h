#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The program's modules: parts loaded on first use rather than linked in, so that the libraries
// they need (Qt WebEngine, Qt Network, the keyring's) cost nothing at start. They lie beside the
// executable (the build tree) or in the installation's library folder.
//
// A module is a Qt plugin whose object implements one interface declared with Q_DECLARE_INTERFACE.
// The interface id carries a version, changed with every change of the interface or of the
// classes it hands out, so that a module left from an older build is refused rather than called
// through an interface it does not have.
namespace ProgramModule {

// The folders searched, in order.
QStringList searchPath();

// The path of the module file `fileName` that was or would be loaded; empty when none is found.
QString path(const QString &fileName);

// Loads the module `fileName` (it stays loaded for the rest of the run) and returns its plugin
// object; null, with a warning, when the module is missing or is not a plugin of this Qt.
QObject *instance(const QString &fileName);

// Warns that the module `fileName` does not implement the interface `interfaceId`.
void warnOtherInterface(const QString &fileName, const char *interfaceId);

// The module's object as `Interface`; null, with a warning, when the module is missing or
// implements another interface, or another version of it.
template <class Interface>
Interface *load(const QString &fileName)
{
    QObject *object = instance(fileName);
    auto *module = qobject_cast<Interface *>(object);
    if (object && !module)
        warnOtherInterface(fileName, qobject_interface_iid<Interface *>());
    return module;
}

} // namespace ProgramModule
