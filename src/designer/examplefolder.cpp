#include "designer/examplefolder.h"

#include "platform/programdir.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The absolute path with its links resolved as far as it exists: a file not written yet is named
// by its folder's resolved path and its own name.
QString resolvedPath(const QString &path)
{
    const QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (const QString whole = info.canonicalFilePath(); !whole.isEmpty())
        return whole;
    if (const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath(); !folder.isEmpty())
        return QDir(folder).filePath(info.fileName());
    return info.absoluteFilePath();
}

} // namespace

QString ExampleFolder()
{
    return ProgramDir::file(QStringLiteral("example"));
}

bool IsInExampleFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QString folder = resolvedPath(ExampleFolder());
    const QString file = resolvedPath(path);
    return file == folder || file.startsWith(folder + QLatin1Char('/'));
}
