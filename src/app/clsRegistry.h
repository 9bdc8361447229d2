#pragma once

#include <QString>
#include <QVariant>

// The program's access to the registry (platform/registry), for the file-type registration of
// start-up and of the settings centre. Names and text data pass in GBK. No state of its own; the
// one instance is objRegistry().
class clsRegistry {
public:
    // Creates or opens KeyName under hKey (every missing key on the path is created) and writes
    // one value by the kind of Value: a 16-bit or 32-bit integer or a byte as a 32-bit number
    // (TypeDword); a text in GBK followed by its terminator, as TypeExpandText when Flag is 1,
    // TypeMultiText when Flag is 2 (the strings separated by NUL inside the text), else TypeText;
    // a byte array as TypeBinary. Any other kind (floating point, Boolean, date, empty) writes
    // nothing. valueType is accepted and not read. Returns whether the last registry call
    // succeeded: the write where one was made, else the creation of the key.
    // Throws std::invalid_argument for an empty byte array.
    bool SetRegistryValue(quint32 hKey, const QString &KeyName, const QString &ValueName,
                          const QVariant &Value, qint32 valueType, qint32 Flag = 0);

    // One value converted by its stored type: text (TypeText; TypeExpandText with %NAME%
    // expanded), qint32 (TypeDword; TypeDwordBigEndian with its bytes reversed), the text of a
    // TypeMultiText with the NULs between its strings, else the bytes as QByteArray.
    // DefaultValue when the key cannot be opened or the value cannot be read.
    QVariant GetRegistryValue(quint32 hKey, const QString &KeyName, const QString &ValueName,
                              const QVariant &DefaultValue = {});

    // Deletes the value ValueName of RegKeyName; the key itself always stays. False when the
    // key cannot be opened or holds no such value.
    bool DeleteRegistryValueOrKey(quint32 hKey, const QString &RegKeyName, const QString &ValueName);

private:
    static QString ExpandEnvironmentString(const QString &text);
    static void SwapLongBytes(qint32 value, qint32 &result);
};

// The program's one registry wrapper, created on first use.
clsRegistry &objRegistry();
