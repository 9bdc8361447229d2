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
// `round`) and keeps the desktop tools from running, for as long as it lives.
struct FreshSettings {
    FreshSettings(const QDir &folder, int round)
        : toolRunner([](const QString &, const QStringList &) {}),
          settingsFile(folder.filePath(QStringLiteral("settings%1.ini").arg(round))),
          hive(folder.filePath(QStringLiteral("hive%1.json").arg(round)))
    {
    }
    DesktopFileTypes::ScopedToolRunner toolRunner;
    SettingsStore::ScopedFilePath settingsFile;
    Registry::ScopedHivePath hive;
};
