#pragma once

#include "platform/desktopfiletypes.h"
#include "platform/registry.h"
#include "platform/settingsstore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

// What the settings centre's tests share: a file's bytes, and a settings store and registry of
// their own for each test function.

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Points the settings store and the registry hive at fresh files in `folder` (numbered by
// `round`) and keeps the desktop tools from running.
inline void useFreshSettings(const QDir &folder, int round)
{
    DesktopFileTypes::setToolRunner([](const QString &, const QStringList &) {});
    SettingsStore::setFilePath(folder.filePath(QStringLiteral("settings%1.ini").arg(round)));
    Registry::setHivePath(folder.filePath(QStringLiteral("hive%1.json").arg(round)));
}
