#include "platform/propertybag.h"

void PropertyBag::set(const QString &key, Value value)
{
    for (auto &entry : m_entries) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    m_entries.append({key, std::move(value)});
}

const PropertyBag::Value *PropertyBag::find(const QString &key) const
{
    for (const auto &entry : m_entries) {
        if (entry.first == key)
            return &entry.second;
    }
    return nullptr;
}

std::optional<PropertyBag::Value> PropertyBag::value(const QString &key) const
{
    if (const Value *stored = find(key))
        return *stored;
    return std::nullopt;
}

void PropertyBag::remove(const QString &key)
{
    m_entries.removeIf([&key](const auto &entry) { return entry.first == key; });
}

QStringList PropertyBag::keys() const
{
    QStringList result;
    for (const auto &entry : m_entries)
        result.append(entry.first);
    return result;
}
