#pragma once

#include "platform/desktopfiletypes.h"
#include "platform/programdir.h"
#include "platform/registry.h"
#include "platform/settingsstore.h"
#include "support/scriptedmessagebox.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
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

// What each test function of a settings-centre window starts from: fresh settings as above, a
// program folder of its own (the files OK writes land there) and a message box that records what
// it shows and answers as scripted.
struct SettingsWindowFixture {
    SettingsWindowFixture(const QDir &folder, int round)
        : settings(folder, round), programDir(dir.path()), boxes(std::make_unique<ScriptedMessageBox>()),
          box(static_cast<ScriptedMessageBox &>(*boxes))
    {
    }
    QString file(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    FreshSettings settings;
    QTemporaryDir dir;
    ProgramDir::ScopedDirectory programDir;
    ScopedService<MessageBoxService> boxes;
    ScriptedMessageBox &box;
};
