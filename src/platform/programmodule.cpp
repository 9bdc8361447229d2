#include "platform/programmodule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace ProgramModule {

QStringList searchPath()
{
    // Beside the executable (the build tree), then where an installation puts it, wherever the
    // installation was made (<prefix>/bin/velquin, <prefix>/lib/velquin/).
    const QString programFolder = QCoreApplication::applicationDirPath();
    QStringList folders{programFolder, programFolder + QStringLiteral("/../lib/velquin")};
    for (const QString &folder : QStringLiteral(VELQUIN_MODULE_DIRS).split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders << folder;
    return folders;
}

QString path(const QString &fileName)
{
    for (const QString &folder : searchPath()) {
        const QString candidate = folder + QLatin1Char('/') + fileName;
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return {};
}

QFunctionPointer resolve(const QString &fileName, const char *symbol)
{
    const QString modulePath = path(fileName);
    if (modulePath.isEmpty()) {
        qWarning("velquin: the module %s was not found", qPrintable(fileName));
        return nullptr;
    }
    QLibrary library(modulePath);
    const QFunctionPointer entry = library.resolve(symbol);
    if (!entry)
        qWarning("velquin: %s", qPrintable(library.errorString()));
    return entry;
}

} // namespace ProgramModule
