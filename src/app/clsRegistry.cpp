/*
 * Wraps the platform registry calls, passing names and text data through GBK. Each method opens or
 * creates its key, does one value operation and closes the key before returning or throwing. Reads
 * convert the stored bytes by their registry type, and two private helpers do the %NAME% expansion
 * and the byte swap.
 */
#include "app/clsRegistry.h"

#include "platform/registry.h"
#include "platform/textfile.h"

#include <QtEndian>

#include <stdexcept>

namespace {

// Names pass through GBK as the registry keeps them: a character GBK lacks becomes "?".
QString gbkName(const QString &name)
{
    // Every method sends its names through the same round trip, so a key written with a character
    // GBK lacks is found again under the same "?" form by reads and deletes.
    return TextFile::decode(TextFile::encode(name));
}

} // namespace

bool clsRegistry::SetRegistryValue(quint32 hKey, const QString &KeyName, const QString &ValueName,
                                   const QVariant &Value, qint32 /*valueType*/, qint32 Flag)
{
    Registry::Key key;
    long result = Registry::createKey(hKey, gbkName(KeyName), Registry::AccessWrite, &key);
    if (result != Registry::Success)
        return false;
    const QString name = gbkName(ValueName);
    switch (Value.typeId()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::UChar: {
        QByteArray data(4, '\0');
        // Short, Int and UChar all go through toInt into four little-endian bytes, so a Short of
        // -1 is stored as FF FF FF FF.
        qToLittleEndian<qint32>(Value.toInt(), data.data());
        result = Registry::setValue(key, name, Registry::TypeDword, data);
        break;
    }
    case QMetaType::QString: {
        QByteArray data = TextFile::encode(Value.toString());
        // The terminator counts in the stored size, and GetRegistryValue drops it again when
        // reading.
        data.append('\0');
        quint32 type = Registry::TypeText;
        if (Flag == 1) {
            type = Registry::TypeExpandText;
        } else if (Flag == 2) {
            type = Registry::TypeMultiText;
            // A second NUL ends the list of strings, so the text "a" is written as the three bytes
            // 61 00 00.
            data.append('\0');
        }
        result = Registry::setValue(key, name, type, data);
        break;
    }
    case QMetaType::QByteArray: {
        const QByteArray data = Value.toByteArray();
        if (data.isEmpty()) {
            // The key is closed here because the throw skips the close at the end of the method.
            Registry::closeKey(key);
            throw std::invalid_argument("SetRegistryValue: empty byte array");
        }
        result = Registry::setValue(key, name, Registry::TypeBinary, data);
        break;
    }
    default:
        break; // nothing is written for other kinds
    }
    Registry::closeKey(key);
    return result == Registry::Success;
}

QVariant clsRegistry::GetRegistryValue(quint32 hKey, const QString &KeyName, const QString &ValueName,
                                       const QVariant &DefaultValue)
{
    Registry::Key key;
    if (Registry::openKey(hKey, gbkName(KeyName), Registry::AccessRead, &key) != Registry::Success)
        return DefaultValue;
    const QString name = gbkName(ValueName);
    // The first query uses 1024 bytes. On MoreData the code takes `size` as the length needed,
    // grows the buffer to it and queries once more.
    QByteArray buffer(1024, '\0');
    quint32 type = 0;
    quint32 size = quint32(buffer.size());
    long result = Registry::queryValue(key, name, &type, buffer.data(), &size);
    if (result == Registry::MoreData) {
        buffer.resize(qsizetype(size));
        result = Registry::queryValue(key, name, &type, buffer.data(), &size);
    }
    Registry::closeKey(key);
    if (result != Registry::Success)
        return DefaultValue;
    // After a successful query `size` holds the stored length, so only those bytes are converted.
    const QByteArray data = buffer.left(qsizetype(size));
    // Values shorter than four bytes are padded with zeros, so the two bytes 02 01 read as 258.
    const auto dword = [&data] {
        QByteArray four = data.left(4);
        four.resize(4, '\0');
        return qFromLittleEndian<qint32>(four.constData());
    };
    switch (type) {
    case Registry::TypeText:
        // Drops the one terminator written by SetRegistryValue; qMax keeps an empty value from
        // giving a negative length.
        return TextFile::decode(data.left(qMax<qsizetype>(0, data.size() - 1)));
    case Registry::TypeExpandText:
        return ExpandEnvironmentString(TextFile::decode(data.left(qMax<qsizetype>(0, data.size() - 1))));
    case Registry::TypeDword:
        return dword();
    case Registry::TypeDwordBigEndian: {
        qint32 swapped = 0;
        SwapLongBytes(dword(), swapped);
        return swapped;
    }
    case Registry::TypeMultiText:
        // Drops the two closing NULs and keeps those between strings, so the five bytes "a\0b\0\0"
        // become the three characters a, NUL, b.
        return TextFile::decode(data.left(qMax<qsizetype>(0, data.size() - 2)));
    default:
        return data;
    }
}

bool clsRegistry::DeleteRegistryValueOrKey(quint32 hKey, const QString &RegKeyName, const QString &ValueName)
{
    Registry::Key key;
    if (Registry::openKey(hKey, gbkName(RegKeyName), Registry::AccessWrite, &key) != Registry::Success)
        return false;
    // A failed delete still closes the key. Only after a successful delete does the result of the
    // close decide the return value.
    if (Registry::deleteValue(key, gbkName(ValueName)) != Registry::Success) {
        Registry::closeKey(key);
        return false;
    }
    return Registry::closeKey(key) == Registry::Success;
}

QString clsRegistry::ExpandEnvironmentString(const QString &text)
{
    QString out;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('%'), i);
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('%'), open + 1);
        // With no closing % left, the rest of the text, including a lone %, is copied unchanged.
        if (close < 0) {
            out += text.mid(i);
            break;
        }
        out += text.mid(i, open - i);
        const QString name = text.mid(open + 1, close - open - 1);
        // An empty name, as in "%%", is not looked up, so "%%" comes out unchanged.
        if (!name.isEmpty() && qEnvironmentVariableIsSet(name.toLocal8Bit().constData())) {
            out += qEnvironmentVariable(name.toLocal8Bit().constData());
            i = close + 1;
        } else {
            out += QLatin1Char('%') + name; // not a variable: kept, the closing "%" may open the next
            // For "%X%Y%" with X unset and Y set, the output is "%X" followed by the value of Y.
            i = close;
        }
    }
    return out;
}

void clsRegistry::SwapLongBytes(qint32 value, qint32 &result)
{
    // Reverses the order of the four bytes, so 0x01020304 becomes 0x04030201.
    result = qint32(qbswap(quint32(value)));
}

clsRegistry &objRegistry()
{
    static clsRegistry registry;
    return registry;
}
