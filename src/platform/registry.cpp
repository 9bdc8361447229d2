/*
 * Keeps the registry as a flat list of key records, each a root plus a backslash path with named
 * typed values, loaded from the JSON hive at the start of every call and saved whole after a
 * change. Open handles live only in a process-wide table mapping each to its root, path and
 * rights. Each call resolves its handle, loads a fresh Hive, changes it and saves it.
 */
#include "platform/registry.h"

#include "platform/desktopfiletypes.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <cstring>

namespace Registry {
namespace {

// One named value; data holds the raw bytes, kept in the hive as hex text.
struct Value {
    QString name;
    quint32 type = TypeNone;
    QByteArray data;
};

// Keys are not nested: a sub-key is just another record whose path starts with its parent's.
struct KeyRecord {
    Key root = 0;
    QString path; // segments joined by "\", "" for the root itself
    QList<Value> values;
};

struct OpenKey {
    Key root = 0;
    QString path;
    quint32 access = 0;
};

// Empty unless a ScopedHivePath is alive; hivePath prefers it when set.
QString &hiveOverride()
{
    static QString path;
    return path;
}

QHash<Key, OpenKey> &openKeys()
{
    // Handles outlive each call's reload of the hive, so an open key may name a path the file no
    // longer has.
    static QHash<Key, OpenKey> keys;
    return keys;
}

bool isRoot(Key key)
{
    return key == ClassesRoot || key == CurrentUser || key == LocalMachine || key == Users;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString joinPath(const QString &base, const QString &sub)
{
    // Empty segments are dropped, so stray backslashes vanish: base "A\" with sub "\B\\C" joins to
    // "A\B\C".
    QStringList parts = base.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    parts += sub.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    return parts.join(QLatin1Char('\\'));
}

// Resolves a root or an open key plus a sub-key to (root, path); false for a bad handle.
bool resolve(Key parent, const QString &subKey, Key *root, QString *path)
{
    if (isRoot(parent)) {
        *root = parent;
        *path = joinPath({}, subKey);
        return true;
    }
    const auto it = openKeys().constFind(parent);
    if (it == openKeys().constEnd())
        return false;
    *root = it->root;
    *path = joinPath(it->path, subKey);
    return true;
}

// The hive holds the program's file types and a few settings: a few kilobytes.
constexpr qint64 HiveSizeLimit = 16 << 20;

class Hive {
public:
    // Reads the hive file; a missing or empty file is an empty hive. False when it exists but
    // cannot be read or is not a hive: not a regular file (a pipe or a device would block or
    // never end) or larger than any hive the program writes.
    bool load()
    {
        // Cleared first so that a failed or partial read leaves no keys from an earlier load.
        m_keys.clear();
        const QFileInfo info(hivePath());
        if (!info.exists())
            return true;
        const std::optional<QByteArray> bytes = WholeFile::read(info.filePath(), HiveSizeLimit);
        if (!bytes)
            return false;
        if (bytes->trimmed().isEmpty())
            return true;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            return false; // a damaged hive is left as it is, never overwritten
        const QJsonArray keys = document.object().value(u"keys").toArray();
        for (const QJsonValue &k : keys) {
            const QJsonObject ko = k.toObject();
            // A missing root or path reads as 0 or empty; a root of 0 matches none of the
            // predefined roots.
            KeyRecord record{Key(ko.value(u"root").toInteger()), ko.value(u"path").toString(), {}};
            for (const QJsonValue &v : ko.value(u"values").toArray()) {
                const QJsonObject vo = v.toObject();
                record.values.append({vo.value(u"name").toString(), quint32(vo.value(u"type").toInteger()),
                                      QByteArray::fromHex(vo.value(u"data").toString().toLatin1())});
            }
            m_keys.append(record);
        }
        return true;
    }

    bool save() const
    {
        QJsonArray keys;
        for (const KeyRecord &record : m_keys) {
            QJsonArray values;
            for (const Value &v : record.values)
                values.append(QJsonObject{{QStringLiteral("name"), v.name}, {QStringLiteral("type"), qint64(v.type)},
                                          {QStringLiteral("data"), QString::fromLatin1(v.data.toHex())}});
            keys.append(QJsonObject{{QStringLiteral("root"), qint64(record.root)}, {QStringLiteral("path"), record.path},
                                    {QStringLiteral("values"), values}});
        }
        const QString path = hivePath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        return WholeFile::write(path, QJsonDocument(QJsonObject{{QStringLiteral("keys"), keys}}).toJson());
    }

    KeyRecord *find(Key root, const QString &path)
    {
        // Linear scan; the first record with the same root and a case-insensitively equal path
        // wins.
        for (KeyRecord &record : m_keys)
            if (record.root == root && sameName(record.path, path))
                return &record;
        return nullptr;
    }

    // Adds every missing key along path; true when one was added.
    bool ensure(Key root, const QString &path)
    {
        bool added = false;
        QString prefix;
        // For "A\B" this visits "A" then "A\B", adding each missing one, so every ancestor has its
        // own record.
        for (const QString &part : path.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
            prefix = joinPath(prefix, part);
            if (!find(root, prefix)) {
                m_keys.append({root, prefix, {}});
                added = true;
            }
        }
        // An empty path skips the loop, so the root's own record is added here.
        if (path.isEmpty() && !find(root, path)) { // values held by the root itself
            m_keys.append({root, path, {}});
            added = true;
        }
        return added;
    }

private:
    QList<KeyRecord> m_keys;
};

Key newHandle(const OpenKey &key)
{
    // Handles only count up from 0x1000, skipping open ones and roots: the first call returns
    // 0x1000 and leaves next at 0x1001.
    static Key next = 0x1000;
    while (openKeys().contains(next) || isRoot(next))
        ++next;
    openKeys().insert(next, key);
    return next++;
}

qsizetype findValue(const KeyRecord &record, const QString &name)
{
    for (qsizetype i = 0; i < record.values.size(); ++i)
        if (sameName(record.values[i].name, name))
            return i;
    return -1;
}

// Only a change under the classes root touches the desktop's file types.
void changed(Key root)
{
    if (root == ClassesRoot)
        DesktopFileTypes::sync();
}

} // namespace

QString hivePath()
{
    if (!hiveOverride().isEmpty())
        return hiveOverride();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Velquin/registry.json");
}

ScopedHivePath::ScopedHivePath(const QString &path) : ScopedOverride(hiveOverride(), path) {}

// Resolves parent and sub-key and loads the hive: Success, or why not.
static long locate(Key parent, const QString &subKey, Hive &hive, Key *root, QString *path)
{
    // The handle is checked before the file is read; an unreadable or damaged hive becomes
    // AccessDenied. Success is 0, so callers test the result as a condition.
    if (!resolve(parent, subKey, root, path))
        return InvalidHandle;
    return hive.load() ? Success : AccessDenied;
}

long createKey(Key parent, const QString &subKey, quint32 access, Key *result)
{
    Key root;
    QString path;
    Hive hive;
    if (const long failure = locate(parent, subKey, hive, &root, &path))
        return failure;
    // The hive is written only when a key was added; opening an existing key writes nothing, and a
    // failed save gives no handle.
    if (hive.ensure(root, path) && !hive.save())
        return AccessDenied;
    *result = newHandle({root, path, access});
    return Success;
}

long openKey(Key parent, const QString &subKey, quint32 access, Key *result)
{
    Key root;
    QString path;
    Hive hive;
    if (const long failure = locate(parent, subKey, hive, &root, &path))
        return failure;
    // An empty path, the root itself, opens even when the hive has no record for it.
    if (!path.isEmpty() && !hive.find(root, path))
        return NotFound;
    *result = newHandle({root, path, access});
    return Success;
}

long closeKey(Key key)
{
    // Roots are never in the handle table, so closing one always succeeds; closing a handle twice
    // gives InvalidHandle.
    if (isRoot(key))
        return Success;
    return openKeys().remove(key) ? Success : InvalidHandle;
}

// The open key `key`, which must allow `right`, and the hive loaded: Success, or why not.
static long openHive(Key key, quint32 right, OpenKey *open, Hive &hive)
{
    const auto it = openKeys().constFind(key);
    if (it == openKeys().constEnd())
        return InvalidHandle;
    // Any one bit of right in the key's mask is enough: AccessRead, 0x20019, carries
    // AccessQueryValue (0x1) but not AccessSetValue (0x2), so such a key can be queried but not
    // written.
    if (!(it->access & right))
        return AccessDenied;
    *open = *it;
    return hive.load() ? Success : AccessDenied;
}

long setValue(Key key, const QString &valueName, quint32 type, const QByteArray &data)
{
    OpenKey open;
    Hive hive;
    if (const long failure = openHive(key, AccessSetValue, &open, hive))
        return failure;
    // Recreates the key's records if the file lost them since it was opened, so find below cannot
    // return null.
    hive.ensure(open.root, open.path);
    KeyRecord *record = hive.find(open.root, open.path);
    const qsizetype i = findValue(*record, valueName);
    // Same type and same bytes: nothing changed, so the file is not rewritten.
    if (i >= 0 && record->values[i].type == type && record->values[i].data == data) {
        if (open.root == ClassesRoot) // nothing to write, but the desktop's files may have gone
            DesktopFileTypes::restoreMissing();
        return Success;
    }
    if (i >= 0)
        record->values[i] = {record->values[i].name, type, data};
    else
        record->values.append({valueName, type, data});
    if (!hive.save())
        return AccessDenied;
    changed(open.root);
    return Success;
}

long queryValue(Key key, const QString &valueName, quint32 *type, char *buffer, quint32 *size)
{
    OpenKey open;
    Hive hive;
    if (const long failure = openHive(key, AccessQueryValue, &open, hive))
        return failure;
    const KeyRecord *record = hive.find(open.root, open.path);
    const qsizetype i = record ? findValue(*record, valueName) : -1;
    if (i < 0)
        return NotFound;
    const Value &value = record->values[i];
    // Capacity is taken before *size is overwritten, so size must never be null. With 6 data bytes
    // and capacity 4, *size becomes 6 and MoreData returns with nothing copied.
    const quint32 capacity = *size;
    if (type)
        *type = value.type;
    *size = quint32(value.data.size());
    if (!buffer)
        return Success;
    if (capacity < quint32(value.data.size()))
        return MoreData;
    if (!value.data.isEmpty())
        std::memcpy(buffer, value.data.constData(), size_t(value.data.size()));
    return Success;
}

long deleteValue(Key key, const QString &valueName)
{
    OpenKey open;
    Hive hive;
    if (const long failure = openHive(key, AccessSetValue, &open, hive))
        return failure;
    KeyRecord *record = hive.find(open.root, open.path);
    const qsizetype i = record ? findValue(*record, valueName) : -1;
    if (i < 0)
        return NotFound;
    // Only the value goes; the key record stays even when it has no values left.
    record->values.removeAt(i);
    if (!hive.save())
        return AccessDenied;
    changed(open.root);
    return Success;
}

} // namespace Registry
