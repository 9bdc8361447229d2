#pragma once

#include "platform/fontdescription.h"
#include "platform/gdi/colorref.h"
#include "platform/picture.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

// The stored properties of one placed control: an ordered store of key -> value. A control
// writes each property with its default, and a value equal to the default is left out; it reads
// each property with the default that an absent key gives. Keys are compared exactly, case and
// all. Whole numbers and colours read as each other (a colour is a whole number in storage).
class PropertyBag {
public:
    using Value = std::variant<bool, qint32, Gdi::ColorRef, QString, FontDescription, Picture>;

    // Stores the value under the key, replacing the key's value where it stands, or appending it.
    template <typename T>
    void write(const QString &key, const T &value)
    {
        static_assert(isStorable<T>, "not a stored property type");
        set(key, Value(std::in_place_type<T>, value));
    }

    // Stores the value unless it equals the default; then the key is left out (and dropped).
    template <typename T>
    void write(const QString &key, const T &value, const std::type_identity_t<T> &defaultValue)
    {
        if (value == defaultValue)
            remove(key);
        else
            write(key, value);
    }

    // The stored value, or the default when the key is absent or holds another kind of value.
    template <typename T>
    T read(const QString &key, const T &defaultValue) const
    {
        static_assert(isStorable<T>, "not a stored property type");
        const Value *stored = find(key);
        if (!stored)
            return defaultValue;
        if (const T *same = std::get_if<T>(stored))
            return *same;
        if constexpr (std::is_same_v<T, qint32>) {
            if (const auto *colour = std::get_if<Gdi::ColorRef>(stored))
                return qint32(*colour);
        } else if constexpr (std::is_same_v<T, Gdi::ColorRef>) {
            if (const auto *number = std::get_if<qint32>(stored))
                return Gdi::ColorRef(*number);
        }
        return defaultValue;
    }
    QString read(const QString &key, const char *defaultValue) const
    {
        return read<QString>(key, QString::fromUtf8(defaultValue));
    }

    bool contains(const QString &key) const { return find(key) != nullptr; }
    std::optional<Value> value(const QString &key) const;
    void remove(const QString &key);
    void clear()
    {
        m_entries.clear();
        m_index.clear();
    }
    // The keys in the order they were first written.
    QStringList keys() const;
    qsizetype size() const { return m_entries.size(); }

private:
    template <typename T>
    static constexpr bool isStorable = std::is_same_v<T, bool> || std::is_same_v<T, qint32>
        || std::is_same_v<T, Gdi::ColorRef> || std::is_same_v<T, QString>
        || std::is_same_v<T, FontDescription> || std::is_same_v<T, Picture>;

    void set(const QString &key, Value value);
    const Value *find(const QString &key) const;

    QList<std::pair<QString, Value>> m_entries;
    QHash<QString, qsizetype> m_index; // key -> its entry's position, so lookups do not grow with the bag
};
