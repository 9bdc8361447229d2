#pragma once

#include "platform/desktopfiletypes.h"
#include "platform/registry.h"
#include "support/programsandbox.h"
#include "support/scriptedmessagebox.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

// What the settings centre's tests share: a file's bytes, and a sandbox of their own for each test
// function.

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

// What each test function of the settings centre starts from: a program sandbox (its own program
// folder and settings file, and the fakes named), a registry hive of its own, and no desktop tool
// run.
template <typename... Fakes>
struct SettingsSandbox : ProgramSandbox<Fakes...> {
    DesktopFileTypes::ScopedToolRunner toolRunner{[](const QString &, const QStringList &) {}};
    QTemporaryDir hiveFolder;
    Registry::ScopedHivePath hive{hiveFolder.filePath(QStringLiteral("hive.json"))};
};
