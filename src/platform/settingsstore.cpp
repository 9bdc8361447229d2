#include "platform/settingsstore.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace SettingsStore {
namespace {

QString &overridePath()
{
    static QString path;
    return path;
}

QString key(const QString &section, const QString &name)
{
    return section + QLatin1Char('/') + name;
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

void setFilePath(const QString &path)
{
    overridePath() = path;
}

QString GetSetting(const QString &section, const QString &name, const QString &defaultValue)
{
    const QSettings settings(filePath(), QSettings::IniFormat);
    const QVariant value = settings.value(key(section, name));
    if (!value.isValid())
        return defaultValue;
    // A hand-edited value with an unquoted comma reads back as a list; keep it as the text it was.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

void SaveSetting(const QString &section, const QString &name, const QString &value)
{
    QSettings settings(filePath(), QSettings::IniFormat);
    settings.setValue(key(section, name), value);
    settings.sync();
}

void DeleteSetting(const QString &section, const QString &name)
{
    QSettings settings(filePath(), QSettings::IniFormat);
    if (!settings.contains(key(section, name)))
        return;
    settings.remove(key(section, name));
    settings.sync();
}

} // namespace SettingsStore
