/*
 * Chooses where file dialogs start and remembers the last confirmed folder; both functions share
 * one settings entry.
 */
#include "platform/dialogstartfolder.h"

#include "platform/settingsstore.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString Section = QStringLiteral("Settings");
const QString LastFolderKey = QStringLiteral("LastFolder");

} // namespace

QString DialogStartFolder(const QString &preferred)
{
    for (const QString &folder : {preferred, SettingsStore::GetSetting(Section, LastFolderKey),
                                  QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)}) {
        // An empty candidate, one that no longer exists or one that names a file falls through to
        // the next.
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

QString FolderOfFile(const QString &file)
{
    return file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
}

void RememberDialogFolder(const QString &chosenPath)
{
    const QString folder = FolderOfFile(chosenPath);
    // Saves only on change, so confirming again in the same folder writes nothing.
    if (SettingsStore::GetSetting(Section, LastFolderKey) != folder)
        SettingsStore::SaveSetting(Section, LastFolderKey, folder);
}
