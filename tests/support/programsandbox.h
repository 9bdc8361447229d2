#pragma once

#include "platform/programdir.h"
#include "platform/settingsstore.h"
#include "support/scopedfake.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <tuple>
#include <type_traits>

template <typename Fake, typename... Fakes>
concept OneOf = (std::is_same_v<Fake, Fakes> || ...);

// What a test of the windows runs in while it lives: a program folder of its own (a temporary
// folder), a settings file of its own in another, and the fakes the test names, each installed in
// place of the program's service (ScopedFake). A fake the test does not name is not made: the
// program's own service stays in place, and asking the sandbox for it does not compile.
//
//     std::optional<ProgramSandbox<ScriptedMessageBox, ScriptedFileDialog>> m_sandbox;
//     void init() { m_sandbox.emplace(); }
//     void cleanup() { ...close the windows...; m_sandbox.reset(); }
//
//     m_sandbox->fake<ScriptedFileDialog>().answers = {m_sandbox->path("a.VQC")};
//     QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown.size(), 1);
template <typename... Fakes>
class ProgramSandbox {
public:
    ProgramSandbox()
        : m_programDir(m_folder.path()), m_settingsFile(m_settingsFolder.filePath(QStringLiteral("Velquin.ini")))
    {
    }

    // The program folder, and a file or folder in it.
    QString folder() const { return m_folder.path(); }
    QString path(const QString &name) const { return m_folder.filePath(name); }

    // Copies a file of the shipped data ("note.nte", "htmlout/top.htm"), or the files of one of its
    // folders ("example"), to the same place in the program folder; false when one was not copied.
    bool copySampleData(const QString &name) const
    {
        const QDir shipped(QStringLiteral(VELQUIN_SAMPLE_DATA_DIR));
        QStringList files{name};
        if (QFileInfo(shipped.filePath(name)).isDir()) {
            files.clear();
            for (const QString &file : QDir(shipped.filePath(name)).entryList(QDir::Files))
                files << name + QLatin1Char('/') + file;
        }
        bool copied = !files.isEmpty();
        for (const QString &file : files) {
            copied = QDir().mkpath(QFileInfo(path(file)).path()) && QFile::copy(shipped.filePath(file), path(file))
                && copied;
        }
        return copied;
    }

    // The fake of that type; a test can ask only for a fake it named.
    template <OneOf<Fakes...> Fake>
    Fake &fake() const { return *std::get<ScopedFake<Fake>>(m_fakes); }

private:
    QTemporaryDir m_folder;
    QTemporaryDir m_settingsFolder;
    ProgramDir::ScopedDirectory m_programDir;
    SettingsStore::ScopedFilePath m_settingsFile;
    std::tuple<ScopedFake<Fakes>...> m_fakes;
};
