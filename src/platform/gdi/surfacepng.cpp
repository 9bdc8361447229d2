/*
 * Writes surfaces as PNG files through a save file, and optionally drops named copies into a
 * folder given by the environment for inspecting drawn output.
 */
#include "platform/gdi/surfacepng.h"

#include <QDir>
#include <QImageWriter>
#include <QSaveFile>

namespace Gdi {

bool writePng(const QImage &surface, const QString &path)
{
    if (surface.isNull())
        return false;
    // QSaveFile writes to a temporary file and only commit puts it in place, so a failed write
    // leaves any earlier file untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "png");
    if (!writer.write(surface)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool writeSurfaceForReview(const QImage &surface, const QString &name)
{
    const QString folder = qEnvironmentVariable("VELQUIN_SURFACE_DIR");
    if (folder.isEmpty())
        return false;
    QString safe = name;
    // Non-ASCII letters are replaced as well, one underscore per UTF-16 unit.
    for (QChar &c : safe) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-' && c != u'_')
            c = u'_';
    }
    if (safe.isEmpty())
        safe = QStringLiteral("surface");
    // A failure to create the folder is not checked here; the open in writePng then fails and
    // false is returned.
    QDir().mkpath(folder);
    return writePng(surface, QDir(folder).filePath(safe + QStringLiteral(".png")));
}

} // namespace Gdi
