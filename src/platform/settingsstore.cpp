#include "platform/settingsstore.h"

#include "platform/wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QStringList>

#include <optional>
#include <utility>

namespace SettingsStore {
namespace {

QString &overridePath()
{
    static QString path;
    return path;
}

// A value to write, or nullopt for a key to delete, by "section/key".
using Entries = QMap<QString, std::optional<QString>>;

// Values the file could not take, kept for the rest of the run.
Entries &unsaved()
{
    static Entries values;
    return values;
}

// The values of the batches open, written when the outermost one ends.
Entries &batched()
{
    static Entries values;
    return values;
}

int &batchDepth()
{
    static int depth = 0;
    return depth;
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
bool roomFor(const QString &path, qint64 oldSize, const Entries &entries)
{
    const QStorageInfo storage(QFileInfo(path).absolutePath());
    if (!storage.isValid() || storage.isReadOnly())
        return true; // QSettings makes the folder, or fails and says so
    const qint64 block = qMax(storage.blockSize(), 1);
    qint64 newSize = oldSize;
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
        newSize += 6 * (entry.key().size() + entry.value().value_or(QString()).size()) + 16;
    return storage.bytesAvailable() >= (newSize + block - 1) / block * block;
}

void failed(const Entries &entries, WriteFailure failure)
{
    unsaved().insert(entries);
    if (noticeGiven() || !notice())
        return;
    noticeGiven() = true;
    notice()(failure);
}

// Writes the values (a nullopt one: the key's removal) to the file in one go; see SaveSetting.
bool write(const Entries &entries)
{
    const QString path = filePath();
    // A missing folder is made; a read-only file stays as it is, also for root, whom QSettings
    // would let replace it.
    if (const WriteFailure why = WholeFile::refusal(path); why != WriteFailure::None && why != WriteFailure::NoFolder) {
        failed(entries, why);
        return false;
    }
    const std::optional<QByteArray> old = content(path);
    QSettings settings(path, QSettings::IniFormat);
    Entries changes;
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        if (entry.value() || settings.contains(entry.key()))
            changes.insert(entry.key(), entry.value());
        else
            unsaved().remove(entry.key()); // nothing to remove, nothing to write
    }
    if (changes.isEmpty())
        return true;
    if (!roomFor(path, old ? old->size() : 0, changes)) {
        failed(changes, WriteFailure::NoSpace);
        return false;
    }
    for (auto change = changes.cbegin(); change != changes.cend(); ++change) {
        if (change.value())
            settings.setValue(change.key(), *change.value());
        else
            settings.remove(change.key());
    }
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        const WriteFailure why = WholeFile::refusal(path);
        failed(changes, why == WriteFailure::None ? WriteFailure::NoPermission : why);
        return false;
    }
    if (old && !old->isEmpty() && QFileInfo(path).size() == 0) {
        // The disk filled up between the check and the write: put the old settings back.
        WholeFile::write(path, *old);
        failed(changes, WriteFailure::NoSpace);
        return false;
    }
    for (auto change = changes.cbegin(); change != changes.cend(); ++change)
        unsaved().remove(change.key());
    return true;
}

bool store(const QString &entryKey, const std::optional<QString> &value)
{
    if (batchDepth() > 0) {
        batched().insert(entryKey, value);
        return true;
    }
    return write({{entryKey, value}});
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

ScopedBatch::ScopedBatch()
{
    ++batchDepth();
}

ScopedBatch::~ScopedBatch()
{
    if (--batchDepth() == 0)
        write(std::exchange(batched(), {}));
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
    for (const Entries *held : {&batched(), &unsaved()}) {
        const auto kept = held->constFind(entryKey);
        if (kept != held->constEnd())
            return kept->value_or(defaultValue);
    }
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

bool isKept(const QString &section, const QString &name)
{
    return !unsaved().contains(key(section, name));
}

} // namespace SettingsStore
