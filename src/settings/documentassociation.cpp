/*
 * Sets or clears the default value of the .DIY and .DI4 keys under the classes root, depending on
 * `associate`.
 */
#include "settings/documentassociation.h"

#include "app/clsRegistry.h"
#include "platform/registry.h"

#include <QStringList>

void AssociateImportedFormats(bool associate)
{
    const QString type = QStringLiteral("Velquin.Document");
    for (const QString &extension : {QStringLiteral(".DIY"), QStringLiteral(".DI4")}) {
        if (associate) {
            objRegistry().SetRegistryValue(Registry::ClassesRoot, extension, {}, type, 8, 0);
        } else if (objRegistry().GetRegistryValue(Registry::ClassesRoot, extension, {}) == type) {
            objRegistry().DeleteRegistryValueOrKey(Registry::ClassesRoot, extension, {});
        }
    }
}
