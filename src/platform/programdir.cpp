/*
 * Works out and caches the program's directory. On its first call path() fills a function-local
 * string from resolve(), which tries the environment value, then the executable's folder, then the
 * user data folder seeded from the installed data. file() joins a relative path onto it, and
 * ScopedDirectory hands the same string to ScopedOverride with a cleaned replacement.
 */
#include "platform/programdir.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace ProgramDir {
namespace {

QString &current()
{
    static QString directory;
    return directory;
}

bool holdsWritableCatalogue(const QString &dir)
{
    // The folder counts only if it contains corp.nte and is itself writable.
    return !dir.isEmpty() && QFileInfo::exists(dir + QStringLiteral("/corp.nte"))
        && QFileInfo(dir).isWritable();
}

// Copies every file below `from` into `to`, keeping what `to` already has.
void copyMissingFiles(const QString &from, const QString &to)
{
    // Hidden files are included; subfolders are walked, but only files are copied, so empty
    // folders are not recreated.
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        // Files already present are never overwritten, so edits in the user folder survive later
        // copies.
        if (QFileInfo::exists(target))
            continue;
        QDir().mkpath(QFileInfo(target).absolutePath());
        // Each copy is made owner-writable so the program can change copies of read-only installed
        // files.
        if (QFile::copy(source, target))
            QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
    }
}

QString clean(const QString &dir)
{
    return QDir::cleanPath(QDir(dir).absolutePath());
}

} // namespace

QString resolve(const Candidates &candidates)
{
    // A non-empty environment value wins without any check that the folder exists.
    if (!candidates.environment.isEmpty())
        return clean(candidates.environment);
    if (holdsWritableCatalogue(candidates.executableDir))
        return clean(candidates.executableDir);
    // The user folder is created even when there is no installed data to copy.
    QDir().mkpath(candidates.userDataDir);
    if (!candidates.installedDataDir.isEmpty() && QFileInfo(candidates.installedDataDir).isDir())
        copyMissingFiles(candidates.installedDataDir, candidates.userDataDir);
    return clean(candidates.userDataDir);
}

QString path()
{
    QString &directory = current();
    // An empty string means "not yet resolved"; clean() returns an absolute, non-empty path, so
    // later calls reuse it.
    if (directory.isEmpty()) {
        const QString exeDir = QCoreApplication::applicationDirPath();
        // The installed data folder is found relative to the executable, so an installation under
        // any prefix finds its share/velquin.
        directory = resolve({
            qEnvironmentVariable("VELQUIN_DIR"),
            exeDir,
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                + QStringLiteral("/Velquin"),
            QDir(exeDir).filePath(QStringLiteral("../share/velquin")),
        });
    }
    return directory;
}

QString file(const QString &relative)
{
    return path() + QLatin1Char('/') + relative;
}

ScopedDirectory::ScopedDirectory(const QString &directory) : ScopedOverride(current(), clean(directory)) {}

} // namespace ProgramDir
