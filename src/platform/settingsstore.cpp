#include "platform/settingsstore.h"

#include "platform/datafilesize.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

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

RefusalNotice &refusalNotice()
{
    static RefusalNotice current;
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

// QSettings over a private copy of the file's bytes: it applies the changes to them and makes the
// text it would write, which WholeFile then writes. QSettings is not given the file itself: it does
// not check the sync of what it writes, so a full disk reported only then would put a short file
// in place of the settings.
class PrivateCopy {
public:
    explicit PrivateCopy(const QByteArray &bytes)
    {
        if (m_folder.isValid() && put(bytes))
            m_settings.emplace(path(), QSettings::IniFormat);
    }

    // Null when the copy could not be made.
    QSettings *settings() { return m_settings ? &*m_settings : nullptr; }

    // The text QSettings makes with the changes applied; nullopt when it could not.
    std::optional<QByteArray> text()
    {
        m_settings->sync();
        if (m_settings->status() != QSettings::NoError)
            return std::nullopt;
        return WholeFile::read(path());
    }

private:
    QString path() const { return m_folder.filePath(QStringLiteral("settings.ini")); }

    // A scratch file nobody keeps: written without a sync.
    bool put(const QByteArray &bytes) const
    {
        QFile scratch(path());
        return scratch.open(QIODevice::WriteOnly) && scratch.write(bytes) == bytes.size() && scratch.flush();
    }

    QTemporaryDir m_folder;
    std::optional<QSettings> m_settings; // after the folder: gone before it
};

// The file as this program last wrote it, with its values by "section/key". While the file holds
// these bytes its values are taken from here: QSettings takes a file it has read as unchanged
// while its time and size are, and a quick rewrite may keep both.
struct WrittenFile {
    QByteArray bytes;
    QMap<QString, QVariant> values;
};

std::optional<WrittenFile> &lastWritten()
{
    static std::optional<WrittenFile> file;
    return file;
}

void keepWritten(const QByteArray &bytes, const QSettings &settings)
{
    QMap<QString, QVariant> values;
    for (const QString &entryKey : settings.allKeys())
        values.insert(entryKey, settings.value(entryKey));
    lastWritten() = WrittenFile{bytes, values};
}

// The file is there but is not read: told once a run, instead of any failure to keep a value.
void refused(const QString &path)
{
    if (noticeGiven() || !refusalNotice())
        return;
    noticeGiven() = true;
    refusalNotice()(path);
}

// The bytes of the file, empty when there is none; nullopt when it is there but is not read (see
// setRefusalNotice).
std::optional<QByteArray> fileBytes(const QString &path)
{
    std::optional<QByteArray> bytes = WholeFile::read(path, DataFileSizeLimit);
    if (!bytes && !QFileInfo::exists(path))
        bytes.emplace();
    if (!bytes)
        refused(path);
    return bytes;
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
    // A missing folder is made; a read-only file stays as it is, also for root, who could replace it.
    if (const WriteFailure why = WholeFile::refusal(path); why != WriteFailure::None && why != WriteFailure::NoFolder) {
        failed(entries, why);
        return false;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The lock QSettings takes: copies of the program write one after another, each merging its
    // keys into what the one before wrote.
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.lock();
    const std::optional<QByteArray> old = fileBytes(path);
    if (!old) {
        unsaved().insert(entries);
        return false;
    }
    PrivateCopy copy(*old);
    QSettings *settings = copy.settings();
    if (!settings) {
        failed(entries, WriteFailure::Other);
        return false;
    }
    Entries changes;
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        if (entry.value() || settings->contains(entry.key()))
            changes.insert(entry.key(), entry.value());
        else
            unsaved().remove(entry.key()); // nothing to remove, nothing to write
    }
    if (changes.isEmpty())
        return true;
    for (auto change = changes.cbegin(); change != changes.cend(); ++change) {
        if (change.value())
            settings->setValue(change.key(), *change.value());
        else
            settings->remove(change.key());
    }
    const std::optional<QByteArray> text = copy.text();
    WriteFailure why = WriteFailure::Other;
    if (!text || !WholeFile::write(path, *text, &why)) {
        failed(changes, why);
        return false;
    }
    keepWritten(*text, *settings);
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

void setRefusalNotice(RefusalNotice newNotice)
{
    refusalNotice() = std::move(newNotice);
}

QString GetSetting(const QString &section, const QString &name, const QString &defaultValue)
{
    const QString entryKey = key(section, name);
    for (const Entries *held : {&batched(), &unsaved()}) {
        const auto kept = held->constFind(entryKey);
        if (kept != held->constEnd())
            return kept->value_or(defaultValue);
    }
    const QString path = filePath();
    const std::optional<QByteArray> bytes = fileBytes(path);
    if (!bytes)
        return defaultValue;
    const QVariant value = lastWritten() && lastWritten()->bytes == *bytes
        ? lastWritten()->values.value(entryKey)
        : QSettings(path, QSettings::IniFormat).value(entryKey);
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
