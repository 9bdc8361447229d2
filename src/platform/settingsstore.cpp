#include "platform/settingsstore.h"

#include "platform/wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QStringList>

#include <optional>

namespace SettingsStore {
namespace {

QString &overridePath()
{
    static QString path;
    return path;
}

// Values the file could not take, kept for the rest of the run (nullopt: a key deleted).
QHash<QString, std::optional<QString>> &unsaved()
{
    static QHash<QString, std::optional<QString>> values;
    return values;
}

FailureNotice &notice()
{
    static FailureNotice current;
    return current;
}

bool &noticeGiven()
{
    static bool given = false;
    return given;
}

// Forgets the values kept for the run and the notice given, as when another file comes in use.
void forgetRun()
{
    unsaved().clear();
    noticeGiven() = false;
}

QString key(const QString &section, const QString &name)
{
    return section + QLatin1Char('/') + name;
}

std::optional<QByteArray> content(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// QSettings writes a new file beside the old one and, like QSaveFile::commit() in this Qt, does
// not notice when its buffered bytes fail to reach a full disk: it would put an empty file in
// place of the settings. So it only writes when the disk has room for the whole new file, which
// is at most the old one plus the new entry with every character escaped.
bool roomFor(const QString &path, qint64 oldSize, const QString &entry)
{
    const QStorageInfo storage(QFileInfo(path).absolutePath());
    if (!storage.isValid() || storage.isReadOnly())
        return true; // QSettings makes the folder, or fails and says so
    const qint64 block = qMax(storage.blockSize(), 1);
    const qint64 newSize = oldSize + 6 * entry.size() + 16;
    return storage.bytesAvailable() >= (newSize + block - 1) / block * block;
}

void failed(const QString &entryKey, const std::optional<QString> &value, WriteFailure failure)
{
    unsaved().insert(entryKey, value);
    if (noticeGiven() || !notice())
        return;
    noticeGiven() = true;
    notice()(failure);
}

// Writes the value (or, for nullopt, the key's removal) to the file; see SaveSetting.
bool store(const QString &entryKey, const std::optional<QString> &value)
{
    const QString path = filePath();
    // A missing folder is made; a read-only file stays as it is, also for root, whom QSettings
    // would let replace it.
    if (const WriteFailure why = WholeFile::refusal(path); why != WriteFailure::None && why != WriteFailure::NoFolder) {
        failed(entryKey, value, why);
        return false;
    }
    const std::optional<QByteArray> old = content(path);
    if (!value && !QSettings(path, QSettings::IniFormat).contains(entryKey)) {
        unsaved().remove(entryKey);
        return true; // nothing to remove, nothing to write
    }
    if (!roomFor(path, old ? old->size() : 0, entryKey + value.value_or(QString()))) {
        failed(entryKey, value, WriteFailure::NoSpace);
        return false;
    }
    QSettings settings(path, QSettings::IniFormat);
    if (value)
        settings.setValue(entryKey, *value);
    else
        settings.remove(entryKey);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        const WriteFailure why = WholeFile::refusal(path);
        failed(entryKey, value, why == WriteFailure::None ? WriteFailure::NoPermission : why);
        return false;
    }
    if (old && !old->isEmpty() && QFileInfo(path).size() == 0) {
        // The disk filled up between the check and the write: put the old settings back.
        WholeFile::write(path, *old);
        failed(entryKey, value, WriteFailure::NoSpace);
        return false;
    }
    unsaved().remove(entryKey);
    return true;
}

} // namespace

QString filePath()
{
    if (!overridePath().isEmpty())
        return overridePath();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QLatin1Char('/') + QLatin1String(Application) + QLatin1Char('/')
        + QLatin1String(Application) + QStringLiteral(".ini");
}

ScopedFilePath::ScopedFilePath(const QString &path) : ScopedOverride(overridePath(), path)
{
    forgetRun();
}

ScopedFilePath::~ScopedFilePath()
{
    forgetRun();
}

void setFailureNotice(FailureNotice newNotice)
{
    notice() = std::move(newNotice);
}

QString GetSetting(const QString &section, const QString &name, const QString &defaultValue)
{
    const QString entryKey = key(section, name);
    const auto kept = unsaved().constFind(entryKey);
    if (kept != unsaved().constEnd())
        return kept->value_or(defaultValue);
    const QSettings settings(filePath(), QSettings::IniFormat);
    const QVariant value = settings.value(entryKey);
    if (!value.isValid())
        return defaultValue;
    // A hand-edited value with an unquoted comma reads back as a list; keep it as the text it was.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

bool SaveSetting(const QString &section, const QString &name, const QString &value)
{
    return store(key(section, name), value);
}

bool DeleteSetting(const QString &section, const QString &name)
{
    return store(key(section, name), std::nullopt);
}

} // namespace SettingsStore
