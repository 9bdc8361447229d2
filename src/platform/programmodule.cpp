/*
 * Finds and loads plugin modules. searchPath lists the candidate folders, path returns the first
 * existing file among them, and instance loads that file with QPluginLoader, warning when it is
 * missing or fails to load.
 */
#include "platform/programmodule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPluginLoader>

namespace ProgramModule {

QStringList searchPath()
{
    // Beside the executable (the build tree), then where an installation puts it, wherever the
    // installation was made (<prefix>/bin/velquin, <prefix>/lib/velquin/).
    const QString programFolder = QCoreApplication::applicationDirPath();
    QStringList folders{programFolder, programFolder + QStringLiteral("/../lib/velquin")};
    // VELQUIN_MODULE_DIRS is a colon-separated string literal fixed at build time; empty entries
    // are skipped, and its folders come after the two relative ones.
    for (const QString &folder : QStringLiteral(VELQUIN_MODULE_DIRS).split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders << folder;
    return folders;
}

QString path(const QString &fileName)
{
    for (const QString &folder : searchPath()) {
        const QString candidate = folder + QLatin1Char('/') + fileName;
        // Only existence is checked here, so a file that is not a valid plugin is still returned
        // and fails later in instance().
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return {};
}

QObject *instance(const QString &fileName)
{
    const QString modulePath = path(fileName);
    if (modulePath.isEmpty()) {
        qWarning("velquin: the module %s was not found", qPrintable(fileName));
        return nullptr;
    }
    // The loader is destroyed at return without unload(), so the plugin stays loaded and the
    // returned object stays valid.
    QPluginLoader loader(modulePath);
    QObject *object = loader.instance();
    if (!object)
        qWarning("velquin: %s", qPrintable(loader.errorString()));
    return object;
}

void warnOtherInterface(const QString &fileName, const char *interfaceId)
{
    qWarning("velquin: the module %s is not one of this build (it does not offer %s)", qPrintable(fileName),
             interfaceId);
}

} // namespace ProgramModule
