#pragma once

#include <QByteArray>
#include "platform/scopedoverride.h"

#include <QString>

// The program's registry: keys under a few predefined roots, each holding named values with a
// type and raw data bytes, kept per user in one hive file under the XDG config folder
// ($XDG_CONFIG_HOME/Velquin/registry.json). Key and value names compare without regard to case
// and keep the case they were created with; the empty value name is the key's default value.
// Every call opens the hive afresh; a change is written whole to a temporary file and renamed
// over the old hive, so a failed write leaves the previous hive intact. Changes under the classes
// root keep the desktop's file-type registration in step (platform/desktopfiletypes).
namespace Registry {

using Key = quint32;

// Predefined roots.
inline constexpr Key ClassesRoot = 0x80000000;
inline constexpr Key CurrentUser = 0x80000001;
inline constexpr Key LocalMachine = 0x80000002;
inline constexpr Key Users = 0x80000003;

// Value types.
inline constexpr quint32 TypeNone = 0;
inline constexpr quint32 TypeText = 1;         // text with its NUL
inline constexpr quint32 TypeExpandText = 2;   // text with %NAME% references, with its NUL
inline constexpr quint32 TypeBinary = 3;
inline constexpr quint32 TypeDword = 4;        // 32-bit little-endian
inline constexpr quint32 TypeDwordBigEndian = 5;
inline constexpr quint32 TypeMultiText = 7;    // texts each ended by NUL, then one more NUL

// Access rights.
inline constexpr quint32 AccessQueryValue = 0x0001;
inline constexpr quint32 AccessSetValue = 0x0002;
inline constexpr quint32 AccessCreateSubKey = 0x0004;
inline constexpr quint32 AccessEnumerateSubKeys = 0x0008;
inline constexpr quint32 AccessNotify = 0x0010;
inline constexpr quint32 AccessCreateLink = 0x0020;
inline constexpr quint32 AccessRead = 0x20019;
inline constexpr quint32 AccessWrite = 0x3F; // the six rights above together

// Results.
inline constexpr long Success = 0;
inline constexpr long NotFound = 2;
inline constexpr long AccessDenied = 5;
inline constexpr long InvalidHandle = 6;
inline constexpr long MoreData = 234;

// Opens subKey below parent, creating every missing key on the way.
long createKey(Key parent, const QString &subKey, quint32 access, Key *result);
// Opens an existing key; NotFound when it does not exist.
long openKey(Key parent, const QString &subKey, quint32 access, Key *result);
long closeKey(Key key);

// Writes (creates or replaces) one value; the key must be open with AccessSetValue.
long setValue(Key key, const QString &valueName, quint32 type, const QByteArray &data);
// Reads one value into buffer (capacity *size bytes). On return *type is its type and *size its
// data length; when the buffer is too small nothing is copied and the result is MoreData.
// A null buffer asks for type and size only.
long queryValue(Key key, const QString &valueName, quint32 *type, char *buffer, quint32 *size);
// Removes one value; the key stays. NotFound when the value does not exist.
long deleteValue(Key key, const QString &valueName);

// The hive file; tests point it elsewhere.
QString hivePath();
class ScopedHivePath : public ScopedOverride<QString> {
public:
    explicit ScopedHivePath(const QString &path);
};

} // namespace Registry
