/*
 * Keeps entries in a list in first-write order beside a hash from each key to its list position;
 * every lookup goes through the hash, and a replaced value keeps its position.
 */
#include "platform/propertybag.h"

void PropertyBag::set(const QString &key, Value value)
{
    const auto at = m_index.constFind(key);
    if (at != m_index.constEnd()) {
        m_entries[*at].second = std::move(value);
        return;
    }
    m_index.insert(key, m_entries.size());
    m_entries.append({key, std::move(value)});
}

const PropertyBag::Value *PropertyBag::find(const QString &key) const
{
    const auto at = m_index.constFind(key);
    return at == m_index.constEnd() ? nullptr : &m_entries[*at].second;
}

std::optional<PropertyBag::Value> PropertyBag::value(const QString &key) const
{
    if (const Value *stored = find(key))
        return *stored;
    return std::nullopt;
}

void PropertyBag::remove(const QString &key)
{
    const auto at = m_index.constFind(key);
    if (at == m_index.constEnd())
        return;
    const qsizetype position = *at;
    m_index.erase(at);
    m_entries.removeAt(position);
    // Entries after the removed one move down by one: with a, b, c at 0, 1, 2, removing b leaves c
    // at 1, and this loop makes the hash say so.
    for (qsizetype i = position; i < m_entries.size(); ++i)
        m_index[m_entries[i].first] = i;
}

QStringList PropertyBag::keys() const
{
    QStringList result;
    for (const auto &entry : m_entries)
        result.append(entry.first);
    return result;
}
